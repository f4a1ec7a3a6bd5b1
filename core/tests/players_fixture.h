// SPDX-License-Identifier: MIT
#pragma once
// Players files written and read back for the players-file tests, and the fresh working
// directory each of those tests runs in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/players_file.h"
#include "core/players_format.h"
#include "core/players_load.h"
#include "core/pool.h"
#include "core/tests/scratch_dir.h"
#include "testing/scripted_port.h"

namespace varno::testing {

using Bytes = std::vector<std::uint8_t>;

inline std::unique_ptr<PlayerRecord> player(const char* name, bool active,
                                            const char* fullName = "") {
    auto record = std::make_unique<PlayerRecord>(name, active);
    record->setText(PlayerRecord::FullName, fullName);
    return record;
}

inline Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void putFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A players file of these records, in the order given (not re-sorted, repeats kept).
inline Bytes playersFile(std::vector<std::unique_ptr<Streamable>> items) {
    PlayerList list;
    for (auto& item : items)
        list.insertAt(list.count(), std::move(item));
    MemoryDevice device;
    EXPECT_TRUE(writePlayersFile(device, list));
    return device.bytes();
}

inline Bytes playersFile(std::initializer_list<std::pair<const char*, bool>> names) {
    std::vector<std::unique_ptr<Streamable>> items;
    for (auto [name, active] : names)
        items.push_back(player(name, active));
    return playersFile(std::move(items));
}

// Pool name and active byte of every record stored in a file.
inline std::vector<std::pair<std::string, int>> stored(const std::string& path) {
    MemoryDevice device(fileBytes(path));
    std::vector<std::pair<std::string, int>> out;
    for (auto& record : readStoredPlayers(device, true).records)
        out.emplace_back(record->poolName(), record->activeByte());
    return out;
}

inline std::vector<std::string> names(const PlayerList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.count(); ++i)
        out.push_back(list.player(i).poolName());
    return out;
}

// Each test runs in a fresh working directory, where PLAYERS.DTW and PLAYERS.OLD go.
class PlayersFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Three active players, the consensus player and two deleted ones.
    void putSixPlayers(const std::string& path = PlayersFileName) {
        putFile(path, playersFile({{"AL", true},
                                   {"BOB", true},
                                   {"CONS", true},
                                   {"DAN", false},
                                   {"ZED", true},
                                   {"cons", false}}));
    }

    // Loads `file` as PLAYERS.DTW, with no copy of earlier damage beside it, into
    // `loaded`; the notice that opens with `told` and names the copy is expected when given.
    void loadKeepingDamage(Pool& loaded, const Bytes& file,
                           const std::optional<std::string>& told) {
        std::filesystem::remove("PLAYERS.BAD");
        putFile(PlayersFileName, file);
        ScriptedPort port;
        if (told)
            port.expectMessage(*told + " A copy of the file as found is kept as PLAYERS.BAD.",
                               MessageIcon::Exclamation);
        ASSERT_EQ(LoadPlayersFile(loaded, port), PlayersFileLoad::Loaded);
        EXPECT_EQ(std::filesystem::exists("PLAYERS.BAD"), told.has_value());
        if (told) {
            EXPECT_EQ(fileBytes("PLAYERS.BAD"), file);
        }
    }

    const ScratchDir dir_{"players"};
    std::filesystem::path previous_;
    Pool pool;
};

} // namespace varno::testing
