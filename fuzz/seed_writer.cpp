// SPDX-License-Identifier: MIT
// varno_fuzz_seeds DIR: writes seeds as large as the files of a big pool into
// DIR/<target>/, so that fuzzing starts from full files, large counts and all, rather
// than the few records the checked-in corpus holds. scripts/fuzz runs it first.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/byte_device.h"
#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/picks_file.h"
#include "core/player_record.h"
#include "core/players_format.h"
#include "core/schedule.h"
#include "core/season_csv.h"
#include "core/settings.h"
#include "core/settings_keys.h"

using namespace varno;

namespace {

// Players in the generated pool besides the consensus player: 750 records, a file of
// 406 KB, half a pool of 1,500. A full-size seed would double the fixed run's time (the
// players target then takes over a minute on two cores); the targets still take inputs
// up to the full size (scripts/fuzz).
constexpr int PoolPlayers = 749;

std::string poolName(int i) {
    char name[6];
    std::snprintf(name, sizeof name, "P%04d", i);
    return name;
}

// Every tenth player deleted; names, picks, tiebreakers and scores in every week.
PlayerList bigPool(const League& league) {
    PlayerList list(30, 30);
    list.insert(makeConsensusPlayer(league));
    for (int i = 0; i < PoolPlayers; ++i) {
        auto record = std::make_unique<PlayerRecord>(poolName(i), i % 10 != 0, league);
        record->setIdentity("Player number " + std::to_string(i), "Floor " + std::to_string(i % 7),
                            "555-" + std::to_string(1000 + i), i % 3 ? "" : "555-0000");
        for (int w = 1; w <= 18; ++w) {
            WeekPicks& week = record->week(w);
            for (std::size_t g = 0; g < week.picks.size(); ++g)
                week.picks[g] = std::uint8_t(1 + (i + w + int(g)) % league.lastTeamId());
            week.tiebreaker = std::int16_t(20 + (i * w) % 60);
            week.correct = std::int16_t((i + w) % 16);
        }
        list.insert(std::move(record));
    }
    return list;
}

LegacyPlayerList obsoletePool(const PlayerList& pool) {
    LegacyPlayerList list(30, 30);
    for (std::size_t i = 0; i < pool.count(); ++i) {
        const PlayerRecord& player = pool.player(i);
        auto old = std::make_unique<LegacyPlayerRecord>();
        old->setTextArea(player.textArea());
        old->setActiveByte(player.activeByte());
        old->oldWeeks().fill(std::uint8_t(i));
        list.insert(std::move(old));
    }
    return list;
}

// Every key with a value, the due dates of all weeks among them.
std::string fullSettings() {
    SettingsText text("; VARNO settings\r\n");
    for (const SettingKey& key : SettingKeys) {
        if (key.key == "Week%d") {
            for (int w = 1; w <= 18; ++w)
                text.set(key.section, dueDateKey(w), "\"SUNDAY 9/" + std::to_string(w) + "\"");
            continue;
        }
        text.set(key.section, key.key, key.maxLength ? "1995" : "7");
    }
    return text.bytes();
}

// A season's table in full: every slot of weeks 1..17 with a result and a spread of every
// kind the dialogs enter.
std::string fullSeasonTable() {
    PoolSchedule season;
    for (int w = 1; w <= WeeksOffered; ++w) {
        for (int g = 0; g < SlotsPerWeek; ++g) {
            GameRecord& game = season.game(w, g);
            game.setVisitor(TeamId(1 + (w + 2 * g) % 30));
            game.setHome(TeamId(1 + (w + 2 * g + 1) % 30));
            const int kind = (w + g) % 5;
            if (kind < 4) {
                game.setWinner(kind == 0 ? TieTeam : kind == 1 ? game.visitor() : game.home());
                game.setWinPoints(std::int16_t(kind == 3 ? -1 : 17 + (kind ? 1 + g : 0)));
                game.setLosePoints(std::int16_t(kind == 3 ? -1 : 17));
            }
            game.setSpread((g % 3 == 2 ? 100.0 : 0.0) + (g % 3 ? 0.5 * (w + g) : 0.0));
        }
    }
    return seasonCsvText(season);
}

// An NFL season in full: every slot of the 18 weeks with teams, a result, a spread and a
// kickoff, the season's year before them.
std::vector<std::uint8_t> nflSchedule() {
    const League& nfl = leagueNfl();
    PoolSchedule season(nfl);
    season.setSeason(2025);
    for (int w = 1; w <= nfl.weeksOffered; ++w) {
        for (int g = 0; g < nfl.slotsPerWeek; ++g) {
            GameRecord& game = season.game(w, g);
            game.setVisitor(nfl.teams()[std::size_t(2 * g)]);
            game.setHome(nfl.teams()[std::size_t(2 * g + 1)]);
            game.setWinner((w + g) % 7 == 0 ? TieTeam : game.home());
            game.setSpread(0.5 * ((w + g) % 20));
            game.setWinPoints(std::int16_t(20 + g));
            game.setLosePoints(std::int16_t(g));
            game.setKickoff({20250904 + w, std::int16_t(1300 + g)});
        }
    }
    MemoryDevice device;
    writeSchedule(season, device);
    return device.bytes();
}

// A picks file of the NFL league with every one of its 16 picks.
std::vector<std::uint8_t> nflPicks() {
    PicksFileRecord record(leagueNfl());
    record.poolName = "ANNIE";
    record.week = 18;
    for (std::size_t g = 0; g < record.picks.size(); ++g)
        record.picks[g] = leagueNfl().teams()[2 * g + 1];
    record.tiebreaker = 47;
    MemoryDevice device;
    writePicksFile(device, record);
    return device.bytes();
}

bool put(const std::filesystem::path& file, const void* data, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    return bool(out);
}

bool put(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    return put(file, bytes.data(), bytes.size());
}

std::vector<std::uint8_t> tagged(const Streamable& object) {
    MemoryDevice device;
    ObjectStream out(device, TypeRegistry::mainProgram());
    out.writeObject(&object);
    out.close();
    return device.bytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const PlayerList pool = bigPool(league1995());
    const PlayerList nflPool = bigPool(leagueNfl());
    MemoryDevice playersFile, nflPlayersFile;
    const std::string settings = fullSettings();
    const std::string season = fullSeasonTable();
    const bool written = writePlayersFile(playersFile, pool) &&
                         put(dir / "players" / "big_pool", playersFile.bytes()) &&
                         writePlayersFile(nflPlayersFile, nflPool, leagueNfl()) &&
                         put(dir / "players" / "nfl_big_pool", nflPlayersFile.bytes()) &&
                         put(dir / "schedule" / "nfl_season", nflSchedule()) &&
                         put(dir / "picks_file" / "nfl_full_week", nflPicks()) &&
                         put(dir / "object_stream" / "big_player_list", tagged(pool)) &&
                         put(dir / "legacy_players" / "big_pool", tagged(obsoletePool(pool))) &&
                         put(dir / "settings" / "every_key", settings.data(), settings.size()) &&
                         put(dir / "schedule_csv" / "full_season", season.data(), season.size());
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the seeds in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
