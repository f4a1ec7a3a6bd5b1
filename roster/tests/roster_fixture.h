// SPDX-License-Identifier: MIT
#pragma once
// A players file in a fresh folder with the given active and deleted players, and a
// pool loaded from it as at start-up (no deleted list in memory yet).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/players_file.h"
#include "core/players_format.h"
#include "core/players_load.h"
#include "core/pool.h"
#include "testing/scripted_port.h"

namespace varno::roster {

struct RosterFixture {
    std::filesystem::path dir;
    Pool pool;
    testing::ScriptedPort port;

    explicit RosterFixture(const std::vector<std::string>& active,
                           const std::vector<std::string>& deleted = {}) {
        dir = std::filesystem::temp_directory_path() /
              ("roster_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        pool.PlayersFilePath = (dir / "PLAYERS.DTW").string();
        pool.players = std::make_unique<PlayerList>();
        pool.players->insert(makeConsensusPlayer());
        for (const std::string& name : active)
            pool.players->insert(player(name, true));
        pool.deleted = std::make_unique<PlayerList>();
        pool.DeletedListPath = pool.PlayersFilePath;
        for (const std::string& name : deleted)
            pool.deleted->insert(player(name, false));
        EXPECT_TRUE(SavePlayersFile(pool));
        pool.deleted.reset();
        pool.DeletedListPath.clear();
        EXPECT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    }
    ~RosterFixture() { std::filesystem::remove_all(dir); }

    // A player with a name, an address and picks in week 3.
    static std::unique_ptr<PlayerRecord> player(const std::string& name, bool active) {
        auto p = std::make_unique<PlayerRecord>(name, active);
        p->setIdentity("Name of " + name, "Room " + name, "555-0100", "555-0199");
        p->week(3).picks[0] = 7;
        p->week(3).picks[14] = 30;
        p->week(3).tiebreaker = 41;
        return p;
    }

    // What the file holds now, active and deleted: pool name and active flag.
    std::vector<std::pair<std::string, bool>> fileContents() const {
        std::vector<std::pair<std::string, bool>> contents;
        auto device = openFileDevice(pool.PlayersFilePath, OpenMode::Read);
        if (!device)
            return contents;
        StoredPlayers stored = readStoredPlayers(*device, true);
        for (const auto& r : stored.records)
            contents.emplace_back(r->poolName(), r->active());
        return contents;
    }
};

} // namespace varno::roster
