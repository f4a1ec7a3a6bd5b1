// SPDX-License-Identifier: MIT
#include "shell/bench/full_pool.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "core/players_file.h"
#include "core/schedule.h"

namespace varno::bench {

namespace fs = std::filesystem;

// Builds a complete pool on disk once per process and hands out its folder. The first call fills a
// schedule and a player list in memory and saves both; later calls return the same path.
// removeFullPool deletes the folder, and the path handed out then leads nowhere, so it belongs at
// the end of a run.
const fs::path& fullPool() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "varno-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern, so the path is taken from it only
        // afterwards.
        if (!mkdtemp(pattern.data()))
            std::abort();
        const fs::path path = pattern;
        PoolSchedule schedule;
        for (int week = 1; week <= 17; ++week)
            for (int slot = 0; slot < 15; ++slot) {
                GameRecord& game = schedule.game(week, slot);
                // The 15 slots use 30 consecutive numbers modulo 30, so each team plays once a
                // week: in week 1, slot 0 is 2 at 3 and slot 14 is 30 at 1.
                game.setVisitor(TeamId(1 + (slot * 2 + week) % 30));
                game.setHome(TeamId(1 + (slot * 2 + week + 1) % 30));
                game.setWinner(slot % 2 ? game.home() : game.visitor());
                game.setWinPoints(24);
                game.setLosePoints(17);
            }
        Pool pool;
        pool.PlayersFilePath = (path / PlayersFileName).string();
        pool.players = std::make_unique<PlayerList>();
        pool.players->insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true));
        for (int p = 0; p < 150; ++p) {
            auto player = std::make_unique<PlayerRecord>("P" + std::to_string(p), true);
            player->setIdentity("Player " + std::to_string(p), "Office", "555-0100", "");
            for (int week = 1; week <= 17; ++week) {
                // Slot parity also chose the winners, so a player with an even p picks every
                // winner and one with an odd p every loser.
                for (int slot = 0; slot < 15; ++slot)
                    player->week(week).picks[std::size_t(slot)] =
                        (p + slot) % 2 ? schedule.game(week, slot).home()
                                       : schedule.game(week, slot).visitor();
                player->week(week).tiebreaker = std::int16_t(30 + p % 20);
            }
            pool.players->insert(std::move(player));
        }
        if (!SavePlayersFile(pool) ||
            !SaveScheduleFile(schedule, (path / ScheduleFileName).string()))
            std::abort();
        return path;
    }();
    return dir;
}

void removeFullPool() {
    std::error_code ignored;
    // A benchmark may have made the pool folder the current one, so step out of it before
    // deleting.
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(fullPool(), ignored);
}

} // namespace varno::bench
