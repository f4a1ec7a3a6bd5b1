// SPDX-License-Identifier: MIT
// The season's CSV table written from the schedule and read back into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/atomic_file.h"
#include "core/season_csv.h"
#include "core/season_import.h"
#include "core/tests/fixtures_devices.h"
#include "core/tests/scratch_dir.h"
#include "core/tests/season_2025.h"
#include "core/tests/season_results.h"

namespace varno {
namespace {

std::vector<std::uint8_t> bytesOf(const PoolSchedule& schedule) {
    MemoryDevice device;
    EXPECT_TRUE(writeSchedule(schedule, device));
    return device.bytes();
}

struct Season {
    const char* name;
    std::function<PoolSchedule()> make;
    // A new schedule holds 0 points where no result is, as the shipped file does; a
    // season whose dialogs cleared its scores to -1 reads into one with the same meaning,
    // not the same bytes.
    bool newScheduleGetsTheBytes;
};

class SeasonCsvRoundTrip : public ::testing::TestWithParam<Season> {};

TEST_P(SeasonCsvRoundTrip, ExportAndImportGiveTheSameFiles) {
    const std::vector<std::uint8_t> file = bytesOf(GetParam().make());
    PoolSchedule loaded;
    MemoryDevice device(file);
    ASSERT_TRUE(readSchedule(loaded, device));
    testing::ScratchDir dir("season-csv");
    const std::string csvPath = (dir.path() / "SEASON.CSV").string();
    std::string whyNot;
    ASSERT_TRUE(saveSeasonCsv(loaded, csvPath, whyNot)) << whyNot;
    const SeasonCsvRead read = readSeasonCsvFile(csvPath);
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();
    EXPECT_TRUE(read.season.withResults);

    // Into the schedule it came from: nothing to change, not a byte.
    EXPECT_FALSE(seasonChanges(loaded, read.season, nullptr).any());
    EXPECT_FALSE(applySeason(loaded, read.season));
    EXPECT_FALSE(loaded.ScheduleDirty);
    EXPECT_EQ(bytesOf(loaded), file);

    // Into a new schedule.
    PoolSchedule fresh;
    EXPECT_TRUE(applySeason(fresh, read.season));
    EXPECT_TRUE(fresh.ScheduleDirty);
    EXPECT_EQ(seasonCsvText(fresh), seasonCsvText(loaded));
    if (GetParam().newScheduleGetsTheBytes) {
        EXPECT_EQ(bytesOf(fresh), file);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, SeasonCsvRoundTrip,
    ::testing::Values(Season{"shipped", [] { return testing::season1995("schedule.csv"); }, true},
                      Season{"results", [] { return testing::season1995WithResults(); }, true},
                      Season{"cleared", [] { return testing::season1995WithResults(true); },
                             false}),
    [](const ::testing::TestParamInfo<Season>& param) { return std::string(param.param.name); });

// The season's results brought into the pool's shipped schedule make the very file the
// dialogs would have made, and its games alone (the short form) change nothing there.
TEST(SeasonCsv, ResultsOfTheSeasonComeIntoTheShippedSchedule) {
    const PoolSchedule season = testing::season1995WithResults();
    PoolSchedule pool = testing::season1995("schedule.csv");
    EXPECT_TRUE(applySeason(pool, readSeasonCsv(seasonCsvText(season)).season));
    EXPECT_EQ(bytesOf(pool), bytesOf(season));

    std::string games(GamesCsvHeader);
    games += "\n";
    for (int week = 1; week <= WeeksOffered; ++week) {
        for (int slot = 0; slot < season.gamesPerWeek(week); ++slot) {
            const GameRecord& game = season.game(week, slot);
            games += std::to_string(week) + "," + std::to_string(slot) + "," +
                     std::string(teamText(game.visitor())) + "," +
                     std::string(teamText(game.home())) + "\n";
        }
    }
    const SeasonCsvRead read = readSeasonCsv(games);
    ASSERT_TRUE(read.accepted());
    EXPECT_FALSE(applySeason(pool, read.season));
    EXPECT_EQ(bytesOf(pool), bytesOf(season));
}

// What the stored bytes mean to the dialogs is written, so that the table reads back into
// the same meaning; values only a foreign file could hold are written as they are, for
// the reader to name.
TEST(SeasonCsv, StoredGamesAreWrittenAsTheDialogsShowThem) {
    const TeamId car = teamIdExact("CAR");
    const TeamId atl = teamIdExact("ATL");
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> store;
        std::string line;
    } cases[] = {
        {"visitor won",
         [&](GameRecord& g) { g.setWinner(car), g.setWinPoints(24), g.setLosePoints(21); },
         "1,0,CAR,ATL,CAR,24,21,,"},
        {"home won",
         [&](GameRecord& g) { g.setWinner(atl), g.setWinPoints(24), g.setLosePoints(21); },
         "1,0,CAR,ATL,ATL,21,24,,"},
        {"tie", [&](GameRecord& g) { g.setWinner(TieTeam), g.setWinPoints(9), g.setLosePoints(9); },
         "1,0,CAR,ATL,TIE,9,9,,"},
        {"winner without scores",
         [&](GameRecord& g) { g.setWinner(atl), g.setWinPoints(-1), g.setLosePoints(-1); },
         "1,0,CAR,ATL,ATL,,,,"},
        {"scores without a winner", [&](GameRecord& g) { g.setWinPoints(24), g.setLosePoints(21); },
         "1,0,CAR,ATL,,,,,"},
        {"winner of other teams",
         [&](GameRecord& g) { g.setWinner(teamIdExact("MIN")), g.setWinPoints(24); },
         "1,0,CAR,ATL,,,,,"},
        {"visitor favoured", [&](GameRecord& g) { g.setSpread(7.0); }, "1,0,CAR,ATL,,,,CAR,7.0"},
        {"home favoured", [&](GameRecord& g) { g.setSpread(103.5); }, "1,0,CAR,ATL,,,,ATL,3.5"},
        {"below zero", [&](GameRecord& g) { g.setSpread(-3.0); }, "1,0,CAR,ATL,,,,,"},
        {"not in half points", [&](GameRecord& g) { g.setSpread(3.25); },
         "1,0,CAR,ATL,,,,CAR,3.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PoolSchedule schedule;
        schedule.setGamesPerWeek(1, 1);
        for (int w = 2; w <= WeeksOffered; ++w)
            schedule.setGamesPerWeek(w, 0);
        GameRecord& game = schedule.game(1, 0);
        game.setVisitor(car);
        game.setHome(atl);
        c.store(game);
        EXPECT_EQ(seasonCsvText(schedule), std::string(SeasonCsvHeader) + "\n" + c.line + "\n");
    }
}

// A damaged file may store any count of games for a week: the table holds the slots the
// week has, never games of the weeks after it or past the schedule's end.
TEST(SeasonCsv, AStoredCountAboveTheSlotsWritesTheWeeksSlots) {
    PoolSchedule schedule;
    for (int w = 1; w < WeeksOffered; ++w)
        schedule.setGamesPerWeek(w, 0);
    schedule.setGamesPerWeek(WeeksOffered, 255);
    const std::string text = seasonCsvText(schedule);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + SlotsPerWeek);
    EXPECT_NE(text.find("\n17,14,"), std::string::npos);
    EXPECT_EQ(text.find("\n17,15,"), std::string::npos);
}

// A medium that takes only part of the table fails the write at whatever byte it stops,
// and the save then leaves the file that was there.
TEST(SeasonCsv, AWriteThatStopsShortFails) {
    const PoolSchedule season = testing::season1995WithResults();
    const std::string text = seasonCsvText(season);
    for (std::size_t capacity :
         {std::size_t(0), std::size_t(1), text.size() / 2, text.size() - 1}) {
        for (bool osError : {false, true}) {
            testing::FullDevice device(capacity, osError);
            EXPECT_FALSE(writeSeasonCsv(season, device)) << capacity;
        }
    }
    testing::FullDevice roomy(text.size());
    EXPECT_TRUE(writeSeasonCsv(season, roomy));
    EXPECT_EQ(std::string(roomy.bytes().begin(), roomy.bytes().end()), text);

    testing::ScratchDir dir("season-csv");
    const std::string path = (dir.path() / "SEASON.CSV").string();
    ASSERT_TRUE(saveFileAtomically(path, [](ByteDevice& out) { return out.write("old", 3) == 3; }));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    std::string whyNot;
    EXPECT_FALSE(saveSeasonCsv(season, path, whyNot));
    EXPECT_EQ(whyNot, ReadOnlyFileReason);
    EXPECT_EQ(readWholeFile(path), std::vector<std::uint8_t>({'o', 'l', 'd'}));
}

} // namespace
} // namespace varno

namespace varno {
namespace {

// An NFL schedule's table has the kickoff columns and the 16th slot, and reads back into
// a schedule of the same bytes that it changes nothing in.
TEST(SeasonCsv, AnNflSeasonIsWrittenWithItsKickoffsAndReadsBackUnchanged) {
    const PoolSchedule season = varno::testing::season2025();
    const std::string text = seasonCsvText(season);
    const auto line = [&](std::size_t n) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < n; ++i)
            start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\n', start) - start);
    };
    EXPECT_EQ(line(0), NflSeasonCsvHeader);
    EXPECT_EQ(line(1), "1,0,DAL,PHI,PHI,20,24,PHI,8.5,2025-09-04,20:20");
    EXPECT_EQ(line(272), "18,15,CAR,TB,,,,,,2026-01-04,13:00");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 273);

    const SeasonCsvRead read = readSeasonCsv(text, leagueNfl());
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();
    PoolSchedule reread;
    ASSERT_TRUE(scheduleFromSeason(read.season, 2025, reread));
    EXPECT_EQ(bytesOf(reread), bytesOf(season));
    EXPECT_EQ(seasonCsvText(reread), text);
    PoolSchedule again = varno::testing::season2025();
    EXPECT_FALSE(seasonChanges(again, read.season, nullptr).any());
    EXPECT_FALSE(applySeason(again, read.season));
}

} // namespace
} // namespace varno
