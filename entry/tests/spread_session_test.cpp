// SPDX-License-Identifier: MIT
#include "entry/spread_session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tests/scratch_dir.h"
#include "entry/tests/spread_fixture.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using spread_fixture::rangeMessage;
using testing::ScriptedPort;

// The shared spread week (entry/tests/spread_fixture.h); the pool's schedule file is in
// a folder of the test's own.
class SpreadSessionTest : public ::testing::Test {
protected:
    SpreadSessionTest() {
        pool.SchedulePath = (scratch.path() / "NFLSCHED.DTW").string();
        spread_fixture::fillSpreadWeek(pool.schedule);
    }
    // Looks at whatever path the pool holds now, so a test that changes SchedulePath changes what
    // this answers.
    bool fileSaved() const { return std::filesystem::exists(pool.SchedulePath); }
    // Loads into a fresh schedule, so the checks see what reached the disk and not the pool's
    // memory. A failed load is reported with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    PoolSchedule reread() {
        PoolSchedule schedule;
        EXPECT_TRUE(LoadScheduleFile(schedule, pool.SchedulePath, port));
        return schedule;
    }

    testing::ScratchDir scratch{"spread-session"};
    Pool pool;
    ScriptedPort port;
};

TEST_F(SpreadSessionTest, OpensTheWeeksGamesAsStoredAndLeavesTheCurrentWeekAlone) {
    // The session is opened on another week than the pool's current one, so a session that moved
    // CurrentWeek would show up at the end.
    pool.CurrentWeek = 3;
    SpreadSession session(pool, port, 8);
    EXPECT_EQ(session.week(), 8);
    ASSERT_EQ(session.games(), 13);
    // Games count from 1 and slots from 0: game 1 is slot 0, which the fixture gives teams 1 and
    // 16.
    EXPECT_EQ(session.visitorLabel(1), "ATL");
    EXPECT_EQ(session.homeLabel(1), "MIA");
    const struct {
        int game;
        Favourite favourite;
        const char* points;
    } cases[] = {
        {1, Favourite::Visitor, "3.5"}, {2, Favourite::Home, "3.5"}, {3, Favourite::PickEm, "0.0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(session.row(c.game).favourite, c.favourite) << c.game;
        EXPECT_EQ(session.row(c.game).points, c.points) << c.game;
    }
    EXPECT_EQ(pool.CurrentWeek, 3);
}

TEST_F(SpreadSessionTest, OkStoresTheWeekWithPickEmForZeroAndSavesThePoolsFile) {
    // The reopened column differs from the chosen favourite wherever the stored value is 0.0,
    // since zero cannot say which side was chosen.
    const struct {
        int game;
        Favourite favourite;
        const char* points;
        double stored;
        Favourite reopened;
    } cases[] = {
        {1, Favourite::Home, "3.5", 103.5, Favourite::Home},
        {2, Favourite::Visitor, "3.5", 3.5, Favourite::Visitor},
        {3, Favourite::Home, "0.0", 0.0, Favourite::PickEm}, // favoured by nothing
        {4, Favourite::PickEm, "7", 0.0, Favourite::PickEm}, // pick 'em drops the points
        {5, Favourite::Home, "99.5", 199.5, Favourite::Home},
        {6, Favourite::Visitor, "", 0.0, Favourite::PickEm}, // empty reads as nothing
        {13, Favourite::Visitor, "10", 10.0, Favourite::Visitor},
    };
    // Set beforehand so that the flag found clear after OK proves the save cleared it.
    pool.schedule.ScheduleDirty = true;
    {
        SpreadSession session(pool, port, 8);
        for (const auto& c : cases) {
            session.chooseFavourite(c.game, c.favourite);
            session.editPoints(c.game, c.points);
        }
        // Slot 14 is outside the week: its controls are hidden, and what reaches it is
        // no entry.
        session.chooseFavourite(14, Favourite::Home);
        session.editPoints(14, "7");
        EXPECT_EQ(session.confirm(), std::nullopt);
    }
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    // The file and the pool are checked separately: saved comes from disk, while the reopened
    // session reads the pool's schedule.
    const PoolSchedule saved = reread();
    SpreadSession reopened(pool, port, 8);
    for (const auto& c : cases) {
        EXPECT_EQ(saved.game(8, c.game - 1).spread(), c.stored) << c.game;
        EXPECT_EQ(reopened.row(c.game).favourite, c.reopened) << c.game;
    }
    EXPECT_EQ(reopened.row(4).points, "0.0");
    // Game 14 is slot 13. Had the edits above been taken, this would be 107.0 and not the
    // fixture's 2.5.
    EXPECT_EQ(saved.game(8, 13).spread(), 2.5);
    EXPECT_EQ(saved.game(8, 14).spread(), 104.0);
    EXPECT_EQ(saved.game(8, 1).visitor(), 2);
}

TEST_F(SpreadSessionTest, LeavingABoxRefusesAnythingButAWholeSpread) {
    const struct {
        const char* points;
        bool acceptable;
    } cases[] = {{"", true},    {"7", true},      {"7.", true},   {"99.5", true},
                 {"0.0", true}, {"100.0", false}, {"7.3", false}, {"100", false}};
    SpreadSession session(pool, port, 8);
    for (const auto& c : cases) {
        // Editing takes text that can never become a spread, such as "7.3"; the refusal comes only
        // when the box is checked.
        session.editPoints(4, c.points);
        if (!c.acceptable)
            port.expectMessage(rangeMessage());
        EXPECT_EQ(session.checkPoints(4), c.acceptable) << '"' << c.points << '"';
    }
    EXPECT_TRUE(session.checkPoints(14)); // no game of the week
    EXPECT_TRUE(port.done());
    EXPECT_FALSE(fileSaved()); // a check alone stores nothing
}

TEST_F(SpreadSessionTest, OkSavesFirstAndThenStopsAtTheFirstRefusedBox) {
    // A visitor favoured by 100 opens as it was stored and cannot be left so.
    pool.schedule.game(8, 6).setSpread(100.0);
    SpreadSession session(pool, port, 8);
    session.chooseFavourite(1, Favourite::Home);
    // Game 9 keeps its pick 'em, so its box is refused for its text even though the points would
    // not be stored.
    session.editPoints(9, "7.3");

    port.expectMessage(rangeMessage());
    // The result is the number of the first refused game. Game 9 is bad too, but only one message
    // is expected because checking stops at game 7.
    EXPECT_EQ(session.confirm(), 7);
    EXPECT_TRUE(port.done());
    // The flag is clear although a box was refused, so a refusal does not mean that nothing was
    // saved.
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(reread().game(8, 0).spread(), 103.5); // the other games are not held back

    // With game 7 mended, the next OK gets as far as game 9.
    session.editPoints(7, "10");
    port.expectMessage(rangeMessage());
    EXPECT_EQ(session.confirm(), 9);

    session.editPoints(9, "7.5");
    EXPECT_EQ(session.confirm(), std::nullopt);
    const PoolSchedule saved = reread();
    // The favourite was never chosen here: 100.0 opened as visitor, so "10" is stored as plain
    // 10.0.
    EXPECT_EQ(saved.game(8, 6).spread(), 10.0);
    EXPECT_EQ(saved.game(8, 8).spread(), 0.0); // pick 'em, whatever its box said
}

TEST_F(SpreadSessionTest, AFailedSaveKeepsTheScheduleDirtyAndIsToldOnce) {
    const std::string writable = pool.SchedulePath;
    // The folder in this path does not exist, so the file cannot be created and the save fails.
    pool.SchedulePath = (scratch.path() / "missing" / "NFLSCHED.DTW").string();
    SpreadSession session(pool, port, 8);
    session.chooseFavourite(2, Favourite::Visitor);

    port.expectBeep().expectMessage(changesKeptText(pool.SchedulePath, "No such file or directory"),
                                    MessageIcon::Stop);
    // An empty result means that no box was refused, not that the file was written; ScheduleDirty
    // is what tells a failed save.
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    // The new spread stays in memory after the failure, changed from 103.5 to 3.5, so a later save
    // can still write it.
    EXPECT_EQ(pool.schedule.game(8, 1).spread(), 3.5);
    EXPECT_FALSE(fileSaved());
    // The second failure of the session says nothing; the dialog closes.
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_TRUE(port.done());

    pool.SchedulePath = writable;
    // The same session tries the file again on each OK, so a save that failed twice succeeds once
    // the path is usable.
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(reread().game(8, 1).spread(), 3.5);
}

TEST_F(SpreadSessionTest, LeavingWithoutOkStoresAndSavesNothing) {
    {
        SpreadSession session(pool, port, 8);
        session.chooseFavourite(1, Favourite::Home);
        session.editPoints(1, "7");
    }
    // Edits live in the session's own rows until confirm, so destroying the session leaves the
    // pool as it was.
    EXPECT_EQ(pool.schedule.game(8, 0).spread(), 3.5);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
    EXPECT_FALSE(fileSaved());
}

TEST_F(SpreadSessionTest, HelpShowsTheSpreadTopicOrSaysThereIsNone) {
    SpreadSession session(pool, port, 8);
    port.expectHelp(HelpFile::Main, 150);
    EXPECT_TRUE(session.help());
    // The false makes the scripted help call fail, which has to lead to the message and a false
    // result.
    port.expectHelp(HelpFile::Main, 150, false).expectMessage("Help not found!", MessageIcon::None);
    EXPECT_FALSE(session.help());
}

} // namespace
} // namespace varno::entry
