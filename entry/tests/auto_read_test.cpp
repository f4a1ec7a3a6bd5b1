// SPDX-License-Identifier: MIT
#include "entry/auto_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/folder_files.h"
#include "core/format_text.h"
#include "core/picks_file.h"
#include "core/schedule_csv.h"
#include "core/tests/scratch_dir.h"
#include "core/tests/season_1995.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using testing::ScriptedPort;

TeamId team(std::string_view text) {
    return teamIdExact(text);
}

// File picks from abbreviations, "" for no pick; the remaining slots stay 0.
SlotPicks picksOf(std::initializer_list<const char*> texts) {
    // An entry of "" still uses up its slot, so a gap in the list keeps the later picks on their
    // own games. The array starts zeroed because the tests compare it whole, and slots after the
    // end of a short list count in that comparison too.
    SlotPicks picks{};
    std::size_t slot = 0;
    for (const char* text : texts)
        picks[slot++] = *text ? team(text) : NoTeam;
    return picks;
}

// Empty text on either side gives NoTeam, so {"", ""} makes a game without teams. A slot without a
// pick holds the same value, which is how the table below can check that the two are not taken for
// a match.
std::vector<WeekGame> gamesOf(std::initializer_list<std::pair<const char*, const char*>> games) {
    std::vector<WeekGame> out;
    for (auto [visitor, home] : games)
        out.push_back({*visitor ? team(visitor) : NoTeam, *home ? team(home) : NoTeam});
    return out;
}

// Runs placePicks alone, without files or dialogs, over one table. Both results are checked for
// every row: where the picks ended up and whether the order flag was raised.
TEST(PlacePicks, EachPickGoesToTheGameOfItsTeam) {
    const std::vector<WeekGame> week =
        gamesOf({{"CHI", "DAL"}, {"DEN", "GB"}, {"KC", "MIA"}, {"NE", "NYG"}});
    const struct {
        const char* what;
        std::vector<WeekGame> games;
        // Slots count by position, not by whether the pick would fit. In the last row the week has
        // two games, so CHI in the third slot is dropped although game 1 is still empty.
        SlotPicks file;
        // When two picks want one game, the earlier slot of the file wins. With {"GB", "DEN"}, GB
        // moves from slot 1 to game 2, DEN then finds its own game taken and is dropped, and game
        // 1 ends without a pick.
        SlotPicks placed;
        // Expected true when a pick lands on another slot than it had in the file. A pick that is
        // dropped does not count: {"CHI", "SF", "KC"} loses SF, but CHI and KC stay in place, so
        // the flag stays false.
        bool orderDiffers;
    } cases[] = {
        {"same order", week, picksOf({"CHI", "GB", "MIA", "NE"}),
         picksOf({"CHI", "GB", "MIA", "NE"}), false},
        {"first two games swapped", week, picksOf({"GB", "CHI", "MIA", "NE"}),
         picksOf({"CHI", "GB", "MIA", "NE"}), true},
        {"three games rotated", week, picksOf({"GB", "KC", "CHI"}), picksOf({"CHI", "GB", "KC"}),
         true},
        {"a team without a game this week", week, picksOf({"CHI", "SF", "KC"}),
         picksOf({"CHI", "", "KC"}), false},
        {"both teams of one game: the second is dropped", week, picksOf({"CHI", "DAL"}),
         picksOf({"CHI"}), false},
        {"a moved pick takes the game of a later slot", week, picksOf({"GB", "DEN"}),
         picksOf({"", "GB"}), true},
        {"no pick and teams out of range fit no game, not even an empty one",
         gamesOf({{"", ""}, {"", ""}, {"KC", "MIA"}}), picksOf({"", "TIE"}), picksOf({}), false},
        {"slots from the number of games on are ignored", gamesOf({{"CHI", "DAL"}, {"DEN", "GB"}}),
         picksOf({"", "GB", "CHI", "DAL"}), picksOf({"", "GB"}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlacedPicks placed = placePicks(c.file, c.games, league1995());
        EXPECT_EQ(placed.picks, c.placed);
        EXPECT_EQ(placed.orderDiffers, c.orderDiffers);
    }
    // No abbreviation gives this id, so the slot is set by number. The games here are all empty,
    // and the pick must vanish instead of filling one of them.
    SlotPicks beyondTheTeams{};
    beyondTheTeams[2] = 200;
    EXPECT_EQ(
        placePicks(beyondTheTeams, gamesOf({{"", ""}, {"", ""}, {"", ""}}), league1995()).picks,
        picksOf({}));
}

// A pool week 3 of four games and the picks dialog's state before AutoRead: the player's
// stored picks, which a game no pick reaches keeps.
class AutoReadTest : public ::testing::Test {
protected:
    AutoReadTest() {
        const std::vector<WeekGame> games =
            gamesOf({{"CHI", "DAL"}, {"DEN", "GB"}, {"KC", "MIA"}, {"NE", "NYG"}});
        schedule.setGamesPerWeek(3, int(games.size()));
        for (std::size_t g = 0; g < games.size(); ++g) {
            // Weeks are numbered from 1 but games from 0, so the game called 1 in the case names
            // is index 0 here.
            schedule.game(3, int(g)).setVisitor(games[g].visitor);
            schedule.game(3, int(g)).setHome(games[g].home);
        }
        // One team of each game, in schedule order. A test that expects CHI in the first box
        // therefore sees a real change from DAL, while a box still showing its team from this list
        // was left alone.
        before.picks = {"DAL", "DEN", "MIA", "NE"};
        before.tiebreaker = "33";
        texts = before;
    }

    // File name, pool name and week are given separately so that a test can write a file whose
    // contents contradict its name. The ASSERT ends only this helper: if writing fails, the test
    // is marked failed but its body goes on.
    void putRecord(const std::string& fileName, const char* poolName, int week,
                   std::initializer_list<const char*> picks, int tiebreaker = 41) {
        PicksFileRecord record;
        record.poolName = poolName;
        record.week = std::int16_t(week);
        record.picks = picksOf(picks);
        record.tiebreaker = std::int16_t(tiebreaker);
        ASSERT_TRUE(writePicksFile(path(fileName), record));
    }
    std::string path(const std::string& fileName) const {
        return (scratch.path() / fileName).string();
    }
    // Works on the fixture's texts in place, so a test that calls it repeatedly must put back the
    // starting state itself if a call may have changed it.
    bool autoRead(std::string_view poolName, int week = 3) {
        return AutoRead(texts, poolName, week, schedule, scratch.path().string(), port);
    }
    // Call this before the AutoRead it belongs to, since the port is told in advance what to
    // expect. The beep comes before the message.
    void expectOrderWarning() {
        port.expectBeep().expectMessage(PicksOrderDiffersText, MessageIcon::Stop);
    }

    testing::ScratchDir scratch{"auto-read"};
    PoolSchedule schedule;
    // The starting state that results are compared with; texts is the copy that AutoRead works on.
    PicksTexts before;
    PicksTexts texts;
    ScriptedPort port;
};

// Builds an expected state from a copy: the listed picks replace the first boxes and the rest
// stay. An empty string here would blank a box, so the tables spell out a pick that is kept in the
// middle, such as DEN in game 2.
PicksTexts withPicks(PicksTexts texts, std::initializer_list<const char*> picks,
                     const char* tiebreaker) {
    std::size_t slot = 0;
    for (const char* pick : picks)
        texts.picks[slot++] = pick;
    texts.tiebreaker = tiebreaker;
    return texts;
}

TEST_F(AutoReadTest, PlacesThePicksByTeamAndKeepsThePreviousOnesElsewhere) {
    const struct {
        const char* what;
        const char* fileName;
        const char* poolName; // inside the file
        // The list's elements live as long as the table, because the rows are brace-initialised in
        // place. A copy of a row that outlived the table would point at dead storage.
        std::initializer_list<const char*> file;
        int tiebreaker;
        std::initializer_list<const char*> shown;
        // Unlike a missing pick, a missing guess replaces what was there: the row with -1 expects
        // an empty box, not the earlier 33. A guess of 0 is a real one and shows as "0".
        const char* tiebreakerShown;
        bool warned;
    } cases[] = {
        {"same order",
         "BOB__W03.vtd",
         "BOB",
         {"CHI", "GB", "KC", "NYG"},
         41,
         {"CHI", "GB", "KC", "NYG"},
         "41",
         false},
        {"games 1 and 2 swapped",
         "BOB__W03.vtd",
         "BOB",
         {"GB", "CHI", "KC", "NYG"},
         41,
         {"CHI", "GB", "KC", "NYG"},
         "41",
         true},
        {"a game the pool's week does not have",
         "BOB__W03.vtd",
         "BOB",
         {"CHI", "SF", "KC", "NYG"},
         0,
         {"CHI", "DEN", "KC", "NYG"},
         "0",
         false},
        {"a game left without a pick",
         "BOB__W03.vtd",
         "BOB",
         {"CHI", "", "KC"},
         41,
         {"CHI", "DEN", "KC", "NE"},
         "41",
         false},
        {"a guess the dialog will refuse is shown",
         "BOB__W03.vtd",
         "BOB",
         {"CHI"},
         150,
         {"CHI", "DEN", "MIA", "NE"},
         "150",
         false},
        {"no guess", "BOB__W03.vtd", "BOB", {"CHI"}, -1, {"CHI", "DEN", "MIA", "NE"}, "", false},
        {"pool name in small letters",
         "BOB__W03.vtd",
         "bob",
         {"DAL"},
         41,
         {"DAL", "DEN", "MIA", "NE"},
         "41",
         false},
        {"file name in small letters",
         "bob__w03.vtd",
         "BOB",
         {"CHI"},
         41,
         {"CHI", "DEN", "MIA", "NE"},
         "41",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a folder of its own. Otherwise BOB__W03.vtd from an earlier row could
        // still be found in the row that is to prove that bob__w03.vtd is matched.
        std::filesystem::remove_all(scratch.path());
        std::filesystem::create_directory(scratch.path());
        putRecord(c.fileName, c.poolName, 3, c.file, c.tiebreaker);
        texts = before;
        if (c.warned)
            expectOrderWarning();
        EXPECT_TRUE(autoRead("BOB"));
        EXPECT_EQ(texts, withPicks(before, c.shown, c.tiebreakerShown));
        EXPECT_TRUE(port.done());
    }
}

// The expected name is the one built from pool name and week: padded with underscores to five
// characters, two digits for the week and the extension in capitals.
Message notFound(const std::string& fileName) {
    Message message;
    message.text = fileName + " file not found. Enter picks manually.";
    message.caption = "AUTOPICK ERROR";
    message.icon = MessageIcon::Exclamation;
    return message;
}

TEST_F(AutoReadTest, ThePlacedPicksAreOnShowBeforeTheOrderWarning) {
    putRecord("BOB__W03.vtd", "BOB", 3, {"GB", "CHI"});
    expectOrderWarning();
    // Set inside the callback and checked afterwards, because the expectations in the callback
    // would prove nothing if it were never called.
    bool shown = false;
    ASSERT_TRUE(AutoRead(texts, "BOB", 3, schedule, scratch.path().string(), port, [&] {
        shown = true;
        EXPECT_EQ(texts, withPicks(before, {"CHI", "GB"}, "41"));
        // The beep and the warning were scripted above, so the port still has something
        // outstanding as long as neither has happened.
        EXPECT_FALSE(port.done()) << "warned before the picks were shown";
    }));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(port.done());
}

TEST_F(AutoReadTest, RefusalsAreToldAndLeaveTheBoxesAsTheyWere) {
    putRecord("BOB__W03.vtd", "BOB", 3, {"CHI"});
    putRecord("AL___W03.vtd", "BOB", 3, {"CHI"}); // BOB's file copied to AL's name
    putRecord("CAL__W03.vtd", "CAL", 4, {"CHI"}); // week 4 copied to week 3's name
    // The name that an empty pool name leads to. The file exists but holds BOB's record, so the
    // row with nobody selected is refused as invalid and not as missing.
    putRecord("_____W03.vtd", "BOB", 3, {"CHI"});
    putRecord("DAN__W03.vtd", "DAN", 3, {"CHI"});
    std::filesystem::resize_file(path("DAN__W03.vtd"), 20); // cut inside its picks
    // A FIFO is listed like a file, but an ordinary blocking open for reading would wait for a
    // writer that never comes. The row for ED expects an error message and a return instead.
    ASSERT_EQ(mkfifo(path("ED___W03.vtd").c_str(), 0600), 0);
    // Files that a pool name leading out of the folder, or holding a control character,
    // would name; none of them is read.
    std::filesystem::create_directory(path("A"));
    // The pool name inside each of these files matches the one asked for, as does the week.
    // Reading one would therefore succeed and change the boxes, which the comparison with before
    // would show.
    putRecord("A/B__W03.vtd", "A/B", 3, {"CHI"});
    putRecord("A\\B__W03.vtd", "A\\B", 3, {"CHI"});
    putRecord("A\tB__W03.vtd", "A\tB", 3, {"CHI"});
    putRecord("..___W03.vtd", "..", 3, {"CHI"});
    putRecord(".____W03.vtd", ".", 3, {"CHI"});

    Message invalid;
    invalid.text = "Invalid VARTIP file. Aborting AutoRead";
    invalid.icon = MessageIcon::Stop;
    Message unreadable;
    unreadable.text = "Cannot read file. Stream Init Error -2";
    const struct {
        const char* what;
        std::string poolName;
        int week;
        Message told;
        bool beep;
    } cases[] = {
        {"no file for the week", "BOB", 4, notFound("BOB__W04.VTD"), false},
        {"no file for the player", "FRED", 3, notFound("FRED_W03.VTD"), false},
        {"another player's file", "AL", 3, invalid, true},
        {"another week's file", "CAL", 3, invalid, true},
        {"nobody selected", "", 3, invalid, true},
        {"a file that does not decode", "DAN", 3, invalid, true},
        {"a file that cannot be opened", "ED", 3, unreadable, true},
        {"a path separator", "A/B", 3, notFound("A/B__W03.VTD"), false},
        {"a backslash", "A\\B", 3, notFound("A\\B__W03.VTD"), false},
        {"a control character", "A\tB", 3, notFound("A\tB__W03.VTD"), false},
        {"the parent folder", "..", 3, notFound("..___W03.VTD"), false},
        {"the folder itself", ".", 3, notFound(".____W03.VTD"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.beep)
            port.expectBeep();
        port.expectMessage(c.told);
        EXPECT_FALSE(autoRead(c.poolName, c.week));
        // The boxes are not reset between rows, since no refusal may touch them.
        EXPECT_EQ(texts, before);
        EXPECT_TRUE(port.done());
    }
    // Nobody selected and no file of that name: the name is five fill characters.
    std::filesystem::remove(path("_____W03.vtd"));
    port.expectMessage(notFound("_____W03.VTD"));
    EXPECT_FALSE(autoRead(""));
}

// One listing kept for many lookups, as the picks dialog keeps it: a file renamed or taken
// away since the last lookup, within one step of the folder's clock so that the listing
// looks current, is read under its new name or told missing, not reported unreadable.
TEST_F(AutoReadTest, AKeptListingReadsTheFileAsTheFolderHoldsItNow) {
    const struct {
        const char* what;
        std::function<void()> change;
        bool read;
    } cases[] = {
        {"renamed", [this] { std::filesystem::rename(path("BOB__W03.vtd"), path("bob__w03.VTD")); },
         true},
        {"taken away", [this] { std::filesystem::remove(path("BOB__W03.vtd")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the renaming row left behind, so that only one spelling of the name is in
        // the folder. Removing a file that is not there is no error.
        std::filesystem::remove(path("bob__w03.VTD"));
        putRecord("BOB__W03.vtd", "BOB", 3, {"CHI"});
        FolderListing listing(scratch.path().string());
        // This first lookup has to succeed, so that the listing has already served the old name
        // when the folder changes.
        ASSERT_TRUE(AutoRead(texts, "BOB", 3, schedule, listing, port));
        texts = before;
        // As on a clock of coarse steps: the change leaves the folder's time as it was.
        const auto listedAt = std::filesystem::last_write_time(scratch.path());
        c.change();
        std::filesystem::last_write_time(scratch.path(), listedAt);
        if (!c.read)
            port.expectMessage(notFound("BOB__W03.VTD"));
        EXPECT_EQ(AutoRead(texts, "BOB", 3, schedule, listing, port), c.read);
        EXPECT_TRUE(port.done());
        texts = before;
    }
}

// The real 1995 season: every week's picks written in the companion's order of the games
// land on the right games of the pool's schedule, and only a file whose order differs
// from the pool's brings the warning.
TEST(AutoReadSeason, EveryWeekOfTheCompanionsOrderLandsOnThePoolsGames) {
    const PoolSchedule pool = testing::season1995("schedule.csv");
    const PoolSchedule companion = testing::season1995("companion.csv");
    testing::ScratchDir folder{"auto-read-season"};
    for (int week = 1; week <= WeeksOffered; ++week) {
        SCOPED_TRACE(week);
        const int games = pool.gamesPerWeek(week);
        // The loops below use one slot number for both schedules, which needs equal game counts.
        ASSERT_EQ(companion.gamesPerWeek(week), games);
        for (const PoolSchedule* order : {&companion, &pool}) {
            // Each game's home team, slot by slot in this order.
            PicksFileRecord record;
            record.poolName = "SEAS";
            record.week = std::int16_t(week);
            bool sameOrder = true;
            for (int slot = 0; slot < games; ++slot) {
                const GameRecord& game = order->game(week, slot);
                record.picks[std::size_t(slot)] = game.home();
                sameOrder = sameOrder && game.home() == pool.game(week, slot).home() &&
                            game.visitor() == pool.game(week, slot).visitor();
            }
            // The real season's two orders differ in every week.
            EXPECT_EQ(sameOrder, order == &pool);
            // Both passes of a week write the same name, so the second replaces the first one's
            // file.
            ASSERT_TRUE(writePicksFile(
                (folder.path() / formatText("SEAS_W%02d.vtd", week)).string(), record));
            ScriptedPort port;
            if (!sameOrder)
                port.expectBeep().expectMessage(PicksOrderDiffersText, MessageIcon::Stop);
            // Starts without earlier picks, so a home team found below can only have come from the
            // file.
            PicksTexts texts;
            ASSERT_TRUE(AutoRead(texts, "SEAS", week, pool, folder.path().string(), port));
            // Always compared in the pool's order, whichever order the file was written in.
            for (int slot = 0; slot < games; ++slot)
                EXPECT_EQ(texts.picks[std::size_t(slot)], teamText(pool.game(week, slot).home()))
                    << "game " << slot + 1;
        }
    }
}

} // namespace
} // namespace varno::entry
