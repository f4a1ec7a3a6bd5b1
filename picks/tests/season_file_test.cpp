// SPDX-License-Identifier: MIT
// The season an administrator hands out, found in the players' folder and picked from,
// and the built-in 1995 season when none is there or the one there cannot be used.
#include "picks/season_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tests/scratch_dir.h"
#include "picks/companion_texts.h"
#include "picks/tests/season_1995.h"
#include "picks/tests/season_handed_out.h"
#include "testing/scripted_port.h"

namespace varno::picks {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPort;

// Each test gets its own scratch folder, the built-in season to fall back on and a port with
// nothing expected of it yet. seasonToPickFrom takes all three, and port.done() afterwards tells
// whether the messages a test announced were the ones shown.
class SeasonFile : public ::testing::Test {
protected:
    std::string folderText() const { return folder.path().string(); }
    // The built-in season, the one the program falls back to.
    const CompanionSchedule builtIn = varno::testing::companion1995();
    varno::testing::ScratchDir folder{"season-file"};
    ScriptedPort port;
};

TEST_F(SeasonFile, ASeasonHandedOutIsPickedFromInThePoolsOrder) {
    // The two file names differ in case, so the search in the folder has to find the season
    // however its name is spelled. The league is held by reference because the test compares
    // addresses below.
    const struct {
        const League& league;
        const char* name; // as the administrator's copy spells it
        int season, weeks, slots, week1Games;
        const char* line;
    } cases[] = {
        {leagueNfl(), "NFLSCHED.DTW", 2025, 18, 16, 16, "Season 2025"},
        {league1995(), "nflsched.dtw", 1995, 17, 15, 15, "Season 1995"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.league.name);
        const PoolSchedule pool = varno::testing::poolSeasonOf(c.league);
        varno::testing::handOut(pool, folder.path(), c.name);
        const CompanionSchedule season = seasonToPickFrom(folderText(), builtIn, port);
        EXPECT_TRUE(port.done()); // nothing to tell
        EXPECT_TRUE(season.handedOut());
        // A league is recognised by its address, so an equal copy would not pass here.
        EXPECT_EQ(&season.league(), &c.league);
        EXPECT_EQ(season.season(), c.season);
        EXPECT_EQ(season.weeks(), c.weeks);
        EXPECT_EQ(season.slotsPerWeek(), c.slots);
        EXPECT_EQ(seasonLine(season), c.line);
        // Every week the league offers, each game in the pool's own slot.
        for (int week = 1; week <= c.weeks; ++week) {
            SCOPED_TRACE(week);
            const CompanionWeek shown = weekOf(season, week);
            // This has to stop the test: with a wrong count the loop below would ask the pool for
            // games the week does not have.
            ASSERT_EQ(shown.games, pool.gamesPerWeek(week));
            // The slot count stays the league's even in a week with fewer games, so games and
            // slotCount are checked apart.
            EXPECT_EQ(shown.slotCount, c.slots);
            EXPECT_EQ(shown.league, &c.league);
            for (int slot = 0; slot < shown.games; ++slot) {
                const GameRecord& game = pool.game(week, slot);
                // Visitors are compared as team numbers and homes as the league's text for the
                // number, so one loop covers both forms a week carries.
                EXPECT_EQ(shown.visitors[std::size_t(slot)], game.visitor());
                EXPECT_EQ(shown.homeTexts[std::size_t(slot)], c.league.teamText(game.home()));
            }
        }
        EXPECT_EQ(weekOf(season, 1).games, c.week1Games);
        // Where file names are case-sensitive, the first case's copy would stay beside the
        // second's and could be found in its place.
        fs::remove(folder.path() / c.name);
    }
    // 2025's first game and its 16th, by the NFL's own codes.
    varno::testing::handOut(varno::testing::season2025(), folder.path());
    const CompanionWeek week1 = weekOf(seasonToPickFrom(folderText(), builtIn, port), 1);
    EXPECT_EQ(week1.visitorTexts[0], "DAL");
    EXPECT_EQ(week1.homeTexts[0], "PHI");
    // Index 15 is the 16th slot, one more than the 15 a 1995 week has.
    EXPECT_FALSE(week1.visitorTexts[15].empty());
}

TEST_F(SeasonFile, WithoutOneTheBuiltInSeasonIsUsedSilently) {
    // A file of the same extension but another name must not be taken for the season.
    std::ofstream(folder.path() / "PLAYERS.DTW") << "the pool's players, not its season";
    const HandedOutSeason found = findHandedOutSeason(folderText());
    // No schedule and an empty refusal together mean that no file was found; a file that cannot be
    // used gives a refusal to tell instead.
    EXPECT_FALSE(found.schedule);
    EXPECT_EQ(found.refusal, "");
    const CompanionSchedule season = seasonToPickFrom(folderText(), builtIn, port);
    EXPECT_TRUE(port.done());
    EXPECT_FALSE(season.handedOut());
    EXPECT_EQ(&season.league(), &league1995());
    EXPECT_EQ(season.weeks(), 17);
    // The built-in season has no line of its own to show, unlike the "Season 1995" of a 1995
    // season handed out.
    EXPECT_EQ(seasonLine(season), std::nullopt);
    EXPECT_EQ(weekOf(season, 1).visitorTexts[0], "CIN"); // the built-in order
}

// A season file that cannot be used is told, naming it, and the built-in season is
// picked from (empty `told`: nothing is told).
TEST_F(SeasonFile, OneThatCannotBeUsedIsToldAndTheBuiltInSeasonIsUsed) {
    const fs::path file = folder.path() / ScheduleFileName;
    const std::string shown = file.string();
    // Binary mode keeps the bytes as given on every platform, and an empty vector still creates
    // the file, with nothing in it.
    const auto writeBytes = [&file](const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    // The schedule is written to memory to get the bytes a real file would hold, ready to be
    // spoiled. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a
    // value.
    const auto scheduleBytes = [](const PoolSchedule& schedule) {
        MemoryDevice device;
        EXPECT_TRUE(writeSchedule(schedule, device));
        return device.bytes();
    };
    const std::vector<std::uint8_t> nfl = scheduleBytes(varno::testing::season2025());
    const std::string unreadable = shown + " is not a pool's schedule file VARTIP can read.\r\n"
                                           "VARTIP picks from its own 1995 season.";
    // The cases share one path, so each is kept as a function and run just before its own check.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string told;
    } cases[] = {
        {"another file under its name",
         [&] {
             writeBytes({'n', 'o', 't', ' ', 'a', ' ', 's', 'e', 'a', 's', 'o', 'n'});
         },
         unreadable},
        {"an empty file", [&] { writeBytes({}); }, unreadable},
        {"a signature of no league",
         [&] {
             // A copy is changed, as the case cut short further down needs the original bytes.
             std::vector<std::uint8_t> bytes = nfl;
             bytes[1] = 'W'; // "VARNO NFL" becomes "WARNO NFL"
             writeBytes(bytes);
         },
         unreadable},
        // No file at all: nothing to tell.
        {"a folder of its name", [&] { fs::create_directory(file); }, ""},
        {"cut short inside the games",
         [&] {
             // The first 1000 bytes keep the signature whole, so the file is known as a schedule
             // and told as damaged, not as unreadable.
             writeBytes({nfl.begin(), nfl.begin() + 1000});
         },
         shown + " is damaged.\r\nVARTIP picks from its own 1995 season."},
        {"a new pool's schedule, no game entered yet",
         [&] { writeBytes(scheduleBytes(PoolSchedule(leagueNfl()))); },
         shown + " holds no games yet.\r\nVARTIP picks from its own 1995 season."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // The beep and the box must be announced before the call that causes them; with an empty
        // text the port expects nothing.
        if (!c.told.empty())
            port.expectBeep().expectMessage(companionBox(c.told, MessageIcon::Exclamation));
        const CompanionSchedule season = seasonToPickFrom(folderText(), builtIn, port);
        EXPECT_TRUE(port.done());
        EXPECT_FALSE(season.handedOut());
        EXPECT_EQ(&season.league(), &league1995());
        EXPECT_EQ(weekOf(season, 1).visitorTexts[0], "CIN");
        // The path must be free for the next case: the one after the folder writes a file there,
        // which could not be opened over a directory. remove_all takes a file or a folder, and the
        // error code keeps it from throwing.
        std::error_code ignored;
        fs::remove_all(file, ignored);
    }
}

} // namespace
} // namespace varno::picks
