// SPDX-License-Identifier: MIT
#include "entry/schedule_session.h"

#include <gtest/gtest.h>

#include "entry/tests/week_question.h"
#include "entry/week_change.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using testing::ScriptedPort;

// Drives the schedule entry of a week against a scripted port, from loading the week to storing it
// or moving to another. The session fills its box texts from the pool when it is built; team
// buttons and edits change these texts, and saveWeek, confirm or a Yes to the week question writes
// them back. The number of games is the exception, as chooseGames puts it into the schedule at
// once. Box ids count games from 1, setGame's slots from 0.
constexpr TeamId NE = 18, DAL = 8, MIA = 16, SF = 27, WAS = 30;

class ScheduleSessionTest : public ::testing::Test {
protected:
    void setGame(int week, int slot, TeamId visitor, TeamId home) {
        pool.schedule.game(week, slot).setVisitor(visitor);
        pool.schedule.game(week, slot).setHome(home);
    }
    Pool pool;
    ScriptedPort port;
};

TEST_F(ScheduleSessionTest, TeamButtonsFillFieldsInOrderAndDisableThemselves) {
    ScheduleSession session(pool, port, 3);
    ASSERT_EQ(session.currentField(), visitorBoxId(1));
    // A click fills the current box and moves on from visitor to home and then to the next game's
    // visitor, so three clicks end at the home box of game 2.
    session.clickTeam(NE);
    session.clickTeam(DAL);
    session.clickTeam(MIA);
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), "NE");
    EXPECT_EQ(session.entries().text(homeBoxId(1)), "DAL");
    EXPECT_EQ(session.entries().text(visitorBoxId(2)), "MIA");
    EXPECT_EQ(session.currentField(), homeBoxId(2));
    EXPECT_FALSE(session.saved());
    for (TeamId team : {NE, DAL, MIA})
        EXPECT_FALSE(session.teamButtonEnabled(team));
    EXPECT_TRUE(session.teamButtonEnabled(SF));

    // A disabled button does nothing until the teams are reset.
    session.clickTeam(NE);
    EXPECT_EQ(session.entries().text(homeBoxId(2)), "");
    // Resetting enables the buttons again but leaves the boxes as they are.
    session.resetTeams();
    EXPECT_TRUE(session.teamButtonEnabled(NE));
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), "NE");
}

TEST_F(ScheduleSessionTest, CurrentFieldWrapsAfterHomeBoxOfLastCheckedGame) {
    pool.schedule.setGamesPerWeek(4, 10);
    ScheduleSession session(pool, port, 4);
    // The wrap follows the checked number of games: with 10 checked, home 10 leads back to visitor
    // 1; with 15 it leads on to visitor 11.
    session.focusBox(homeBoxId(10));
    session.clickTeam(WAS);
    EXPECT_EQ(session.entries().text(homeBoxId(10)), "WAS");
    EXPECT_EQ(session.currentField(), visitorBoxId(1));

    ASSERT_TRUE(session.chooseGames(15));
    session.focusBox(homeBoxId(10));
    session.clickTeam(SF);
    EXPECT_EQ(session.currentField(), visitorBoxId(11));
    session.focusBox(homeBoxId(15));
    session.clickTeam(NE);
    EXPECT_EQ(session.currentField(), visitorBoxId(1));
}

TEST_F(ScheduleSessionTest, FewerGamesHideColumnsButKeepTheirData) {
    setGame(2, 13, SF, WAS);
    // Slot 13 is game 14, which a count of 12 hides. Its winner and spread would be lost if the
    // store rebuilt the record instead of leaving them alone.
    pool.schedule.game(2, 13).setWinner(SF);
    pool.schedule.game(2, 13).setSpread(103.5);
    ScheduleSession session(pool, port, 2);
    session.editBox(visitorBoxId(1), "NE");

    ASSERT_FALSE(pool.schedule.ScheduleDirty);
    ASSERT_TRUE(session.chooseGames(12));
    // The count reaches the schedule before any store, and the file is to get it even if
    // the dialog is cancelled.
    EXPECT_EQ(pool.schedule.gamesPerWeek(2), 12);
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    EXPECT_FALSE(session.saved());
    EXPECT_EQ(session.currentField(), visitorBoxId(1));
    EXPECT_TRUE(scheduleColumnShown(12, 12, league1995()));
    EXPECT_FALSE(scheduleColumnShown(13, 12, league1995()));
    // With no number checked, column 10 is still shown.
    EXPECT_TRUE(scheduleColumnShown(10, 0, league1995()));
    EXPECT_EQ(session.entries().text(visitorBoxId(14)), "SF");
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), "NE");

    ASSERT_TRUE(session.saveWeek());
    const GameRecord& kept = pool.schedule.game(2, 13);
    EXPECT_EQ(kept.visitor(), SF);
    EXPECT_EQ(kept.home(), WAS);
    EXPECT_EQ(kept.winnerValue(), SF);
    EXPECT_EQ(kept.spread(), 103.5);
    EXPECT_FALSE(session.chooseGames(12)); // no change, nothing shown again
}

TEST_F(ScheduleSessionTest, OkChecksTeamNamesButSaveWeekStoresByPrefix) {
    ScheduleSession session(pool, port, 1);
    // "N" is no whole name, so confirm refuses it, while saveWeek takes it as NE although NYJ
    // starts with N as well. "---" stands for no team.
    session.editBox(visitorBoxId(1), "N");
    session.editBox(homeBoxId(1), "---");
    session.editBox(visitorBoxId(3), "TIE");

    port.expectBeep().expectMessage("Invalid team name.", MessageIcon::Information);
    // confirm checks the names before it stores and returns the first box that fails, here game 1,
    // though game 3 fails too.
    EXPECT_EQ(session.confirm(), visitorBoxId(1));
    EXPECT_EQ(session.currentField(), visitorBoxId(1));
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    // saveWeek does not check the names, so this stores what confirm has just refused.
    ASSERT_TRUE(session.saveWeek());
    EXPECT_TRUE(session.saved());
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(pool.schedule.game(1, 0).visitor(), NE);
    EXPECT_EQ(pool.schedule.game(1, 0).home(), NoTeam);
    EXPECT_EQ(pool.schedule.game(1, 2).visitor(), TieTeam);

    // TIE fails the check too; once every box holds a team, "---" or nothing, OK stores.
    session.editBox(visitorBoxId(1), "NE");
    port.expectBeep().expectMessage("Invalid team name.", MessageIcon::Information);
    EXPECT_EQ(session.confirm(), visitorBoxId(3));
    session.editBox(visitorBoxId(3), "");
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_EQ(pool.schedule.game(1, 2).visitor(), NoTeam);
}

TEST(ScheduleTeamNameCheck, AcceptsOnlyWholeAbbreviationsPlaceholderOrNothing) {
    // Case and length both count, so "ne" and "NEX" fail. "TIE" fails here although the store by
    // prefix knows it.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"", true},     {"---", true}, {"NE", true},  {"WAS", true},
                 {"ATL", true},  {"N", false},  {"ne", false}, {"TIE", false},
                 {"NEX", false}, {"--", false}, {"XYZ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isAcceptedTeamName(c.text, league1995()), c.accepted) << c.text;
}

TEST_F(ScheduleSessionTest, NoNumberOfGamesCheckedRefusesTheStore) {
    pool.schedule.setGamesPerWeek(5, 9);
    ScheduleSession session(pool, port, 5);
    // A stored count of 9 leaves no number checked, which reads as 0. saveWeek then refuses with a
    // message before a team reaches the schedule.
    EXPECT_EQ(session.entries().checkedGames, 0);
    session.editBox(visitorBoxId(1), "NE");
    const std::string refused = "Invalid number of games specified.\nUnable to record schedule.";
    port.expectMessage(refused, MessageIcon::Stop);
    EXPECT_FALSE(session.saveWeek());
    EXPECT_FALSE(session.saved());
    EXPECT_EQ(pool.schedule.game(5, 0).visitor(), NoTeam);

    // OK stays open rather than dropping the entries.
    port.expectMessage(refused, MessageIcon::Stop);
    EXPECT_EQ(session.confirm(), visitorBoxId(1));
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    // The refused entry NE was kept, so checking 11 games is enough for the next confirm to store
    // it.
    ASSERT_TRUE(session.chooseGames(11));
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_EQ(pool.schedule.game(5, 0).visitor(), NE);
    EXPECT_EQ(pool.schedule.gamesPerWeek(5), 11);
}

TEST_F(ScheduleSessionTest, NewScheduleWeekShowsEmptyBoxesAndFifteenGames) {
    ScheduleSession session(pool, port, 1);
    // A slot without a team shows as empty text, not as "---".
    for (const std::string& text : session.entries().texts)
        EXPECT_EQ(text, "");
    EXPECT_EQ(session.entries().checkedGames, 15);
}

TEST(EntryWeekStep, WrapsAtBothEnds) {
    // Numbers outside 1 to 17 step just as week 1 does: 0 goes up to 2, and 25 goes down to 17.
    const struct {
        int week, delta, expected;
    } cases[] = {{1, 1, 2},  {16, 1, 17}, {17, 1, 1},  {1, -1, 17},
                 {9, -1, 8}, {0, 1, 2},   {25, -1, 17}};
    for (const auto& c : cases)
        EXPECT_EQ(steppedWeek(c.week, c.delta, league1995().weeksOffered), c.expected)
            << c.week << " " << c.delta;
}

class ScheduleWeekChangeTest : public ScheduleSessionTest {
protected:
    // Week 6 holds SF at WAS before a session loads it, so a test can tell dropped entries from
    // stored ones.
    void SetUp() override { setGame(6, 0, SF, WAS); }
};

TEST_F(ScheduleWeekChangeTest, SavedWeekMovesWithoutAsking) {
    ScheduleSession session(pool, port, 6);
    // Two steps make one change, from 6 to 4. The shown number moves at once, the session's week
    // and CurrentWeek with finishWeekChange. Week 4 has no teams, so the empty box shows that it
    // was really loaded.
    session.stepWeek(-1);
    session.stepWeek(-1);
    EXPECT_EQ(session.shownWeekNumber(), 4);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(session.week(), 4);
    EXPECT_EQ(pool.CurrentWeek, 4);
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), "");
}

TEST_F(ScheduleWeekChangeTest, CancelRestoresTheOldWeekAndItsEntries) {
    ScheduleSession session(pool, port, 6);
    session.clickTeam(NE);
    session.editBox(homeBoxId(1), "DAL");
    session.stepWeek(+1);
    port.expectBeep().expectMessage(weekChangedQuestion(6), Answer::Cancel);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Cancelled);
    EXPECT_EQ(session.week(), 6);
    EXPECT_EQ(pool.CurrentWeek, 6);
    EXPECT_FALSE(session.saved());
    // Cancel keeps more than the texts: the click had moved the current box to home 1 and disabled
    // NE, and both must still hold.
    EXPECT_EQ(session.currentField(), homeBoxId(1));
    EXPECT_FALSE(session.teamButtonEnabled(NE));
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), "NE");
    EXPECT_EQ(pool.schedule.game(6, 0).visitor(), SF); // nothing stored

    // The entries are still pending: the next press asks again; Yes stores them.
    session.stepWeek(+1);
    port.expectBeep().expectMessage(weekChangedQuestion(6), Answer::Yes);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(pool.schedule.game(6, 0).visitor(), NE);
    EXPECT_EQ(pool.schedule.game(6, 0).home(), DAL);
    EXPECT_EQ(session.week(), 7);
    EXPECT_TRUE(session.saved());
    // Arriving at a new week enables the team buttons again.
    EXPECT_TRUE(session.teamButtonEnabled(NE));
}

TEST_F(ScheduleWeekChangeTest, NoDropsTheEntries) {
    ScheduleSession session(pool, port, 6);
    session.editBox(visitorBoxId(1), "NE");
    session.stepWeek(-1);
    port.expectBeep().expectMessage(weekChangedQuestion(6), Answer::No);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(pool.schedule.game(6, 0).visitor(), SF);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
}

TEST_F(ScheduleWeekChangeTest, FullCircleIsNoChange) {
    ScheduleSession session(pool, port, 6);
    session.editBox(visitorBoxId(1), "NE");
    // 17 steps up lead from 6 over 17 and 1 back to 6. What counts is the final number, so no
    // question is asked and the pending NE stays.
    for (int i = 0; i < league1995().weeksOffered; ++i)
        session.stepWeek(+1);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Unchanged);
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), "NE");
}

} // namespace
} // namespace varno::entry
