// SPDX-License-Identifier: MIT
#include "entry/results_session.h"

#include <gtest/gtest.h>

#include "entry/tests/week_question.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using testing::ScriptedPort;

// Drives the entry of a week's results without its dialog: a session is built on a pool and a
// scripted port, edited by calls that stand for the user's actions, then confirmed, printed or
// moved to another week. Building the session prepares the week and turns it into text rows, so
// the pool has to be filled first. Edits stay in the rows until confirm, saveResults or a Yes to
// the week question stores them, and ScheduleDirty tells whether the schedule changed. Rows and
// messages count games from 1, the schedule's slots from 0.
constexpr TeamId NE = 18, WAS = 30;

class ResultsEntryTest : public ::testing::Test {
protected:
    // Teams for every game of the week, as after schedule maintenance.
    void scheduleWeek(int week, int games) {
        pool.schedule.setGamesPerWeek(week, games);
        // Visitors count up from 1 and homes from 16, so slot 0 is ATL at MIA, slot 1 AZ at MIN
        // and slot 14 KC at WAS. Up to 15 games the two ranges do not meet; a 16th visitor would
        // be MIA again.
        for (int slot = 0; slot < games; ++slot) {
            pool.schedule.game(week, slot).setVisitor(TeamId(slot + 1));
            pool.schedule.game(week, slot).setHome(TeamId(slot + 16));
        }
    }
    GameRecord& game(int week, int slot) { return pool.schedule.game(week, slot); }
    Pool pool;
    ScriptedPort port;
};

TEST_F(ResultsEntryTest, NewScheduleWeekPreparesEmptyResultsAndStoresNone) {
    scheduleWeek(1, 15);
    ResultsSession session(pool, port, 1);
    for (const ResultRow& row : session.entries().rows) {
        EXPECT_EQ(row.winner, "");
        EXPECT_EQ(row.winPoints, "");
        EXPECT_EQ(row.losePoints, "");
    }
    // A row offers the visitor, the home team and TIE, in that order.
    EXPECT_EQ(session.entries().row(1).choices, (std::array<std::string, 3>{"ATL", "MIA", "TIE"}));
    EXPECT_FALSE(pool.schedule.ScheduleDirty); // the correction alone is not a change

    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_FALSE(pool.schedule.ScheduleDirty); // nothing changed, nothing stored
    // Storing untouched rows writes back what preparing left, since empty text stands for no
    // winner and for -1 points.
    session.saveResults();
    EXPECT_EQ(game(1, 0).winnerValue(), NoTeam);
    EXPECT_EQ(game(1, 0).winPoints(), -1);
    EXPECT_EQ(game(1, 0).losePoints(), -1);
}

TEST_F(ResultsEntryTest, PreparingCorrectsWinnersThatAreNeitherTeam) {
    scheduleWeek(2, 10);
    game(2, 0).setWinner(game(2, 0).home());
    game(2, 0).setWinPoints(24);
    game(2, 0).setLosePoints(17);
    // Slot 1 is AZ at MIN, so WAS fits neither side. Preparing clears the winner in the pool
    // itself and sets both points to -1; otherwise 10-3 would stay with a game that WAS did not
    // play.
    game(2, 1).setWinner(WAS); // the teams changed since
    game(2, 1).setWinPoints(10);
    game(2, 1).setLosePoints(3);
    game(2, 2).setWinner(200); // damaged byte
    game(2, 3).setWinner(TieTeam);
    game(2, 3).setWinPoints(-5);
    game(2, 3).setLosePoints(-5);
    // Slot 12 was never filled: no teams, winner 0, points 0/0.
    game(2, 12).setWinPoints(0);

    ResultsSession session(pool, port, 2);
    const ResultsWeek& week = session.entries();
    EXPECT_EQ(week.row(1).winner, "MIA");
    EXPECT_EQ(week.row(1).winPoints, "24");
    EXPECT_EQ(week.row(1).losePoints, "17");
    EXPECT_EQ(week.row(2).winner, "");
    EXPECT_EQ(week.row(2).winPoints, "");
    EXPECT_EQ(game(2, 1).winnerValue(), NoTeam);
    EXPECT_EQ(game(2, 1).winPoints(), -1);
    EXPECT_EQ(game(2, 1).losePoints(), -1);
    EXPECT_EQ(game(2, 2).storedWinnerByte(), 0);
    EXPECT_EQ(week.row(4).winner, "TIE");
    EXPECT_EQ(week.row(4).winPoints, ""); // negative points show empty
    // A slot without teams is not reset to -1, so its zeros show as "0", unlike the empty text of
    // a corrected game.
    EXPECT_EQ(week.row(13).winPoints, "0");
    EXPECT_EQ(week.row(13).losePoints, "0");
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
}

// A tie needs equal points. Otherwise the losing points may not exceed the winning ones, nor equal
// them unless both fields are empty, and this holds without a winner too. An empty or negative
// field counts as 0: ATL with ""-7 compares 0 with 7 and fails, ATL with -5 and -5 compares 0 with
// 0 and fails, ATL with 24-"" compares 24 with 0 and passes.
TEST(ResultsEntryChecks, RefuseInconsistentScores) {
    const std::string tie42 = "Winning and losing points for tie in game 4 must be equal!";
    const std::string lose32 = "Game 4 error: Losing points\ncannot exceed winning points.";
    const std::string same33 =
        "Game 4 error. Winning and losing points\ncannot be the same except on a tie.";
    const struct {
        const char *winner, *win, *lose;
        std::string problem; // empty: passes
    } cases[] = {
        {"TIE", "20", "20", ""},     {"TIE", "20", "17", tie42},  {"TIE", "17", "20", tie42},
        {"ATL", "17", "24", lose32}, {"ATL", "21", "21", same33}, {"ATL", "0", "0", same33},
        {"", "0", "0", same33},      {"ATL", "", "", ""},         {"", "24", "17", ""},
        {"ATL", "", "7", lose32},    {"TIE", "-5", "-5", ""},     {"ATL", "-5", "-5", same33},
        {"ATL", "24", "", ""},       {"TIE", "", "", ""},
    };
    for (const auto& c : cases) {
        ResultsWeek week;
        week.row(4) = ResultRow{{"ATL", "MIA", "TIE"}, c.winner, c.win, c.lose};
        const auto problem = checkResults(week, 10);
        SCOPED_TRACE(std::string(c.winner) + " " + c.win + "-" + c.lose);
        if (c.problem.empty()) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_EQ(problem->game, 4);
            EXPECT_EQ(problem->text, c.problem);
        }
    }
}

TEST(ResultsEntryChecks, OnlyGamesOfTheWeekAreCheckedAndTheFirstFailureWins) {
    ResultsWeek week;
    week.row(13) = ResultRow{{}, "ATL", "3", "9"};
    EXPECT_EQ(checkResults(week, 12), std::nullopt);
    week.row(12) = ResultRow{{}, "ATL", "3", "9"};
    // Row 5 is filled after row 12, so the answer 5 shows that rows are checked in game order, not
    // in the order they were entered.
    week.row(5) = ResultRow{{}, "TIE", "3", "9"};
    ASSERT_TRUE(checkResults(week, 12));
    EXPECT_EQ(checkResults(week, 12)->game, 5);
}

// The two readings part where the text is no plain number: storedPoints gives -1 for empty or
// unreadable text and keeps a minus sign, while checkedPoints gives 0 in these cases. Both stop at
// the first character after the digits, so "7a" reads as 7.
TEST(ResultsEntryPoints, StoredAndCheckedReadings) {
    const struct {
        const char* text;
        int stored;
        unsigned checked;
    } cases[] = {{"", -1, 0},  {"0", 0, 0},  {"24", 24, 24},   {"-5", -5, 0},
                 {"X", -1, 0}, {"7a", 7, 7}, {"999", 999, 999}};
    for (const auto& c : cases) {
        EXPECT_EQ(storedPoints(c.text), c.stored) << c.text;
        EXPECT_EQ(checkedPoints(c.text), c.checked) << c.text;
    }
}

TEST_F(ResultsEntryTest, OkStoresTiesAndFocusesTheFailingGame) {
    scheduleWeek(3, 12);
    game(3, 13).setWinner(game(3, 13).visitor()); // beyond the week's games: kept as loaded
    ResultsSession session(pool, port, 3);
    session.chooseWinner(4, "TIE");
    session.editWinPoints(4, "20");
    session.editLosePoints(4, "17");
    port.expectBeep().expectMessage("Winning and losing points for tie in game 4 must be equal!",
                                    MessageIcon::Stop);
    // confirm returns the number of the failing game and stores nothing, not even the rows that
    // pass.
    EXPECT_EQ(session.confirm(), 4);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    session.editLosePoints(4, "20");
    session.chooseWinner(1, "ATL");
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(game(3, 3).winnerValue(), TieTeam);
    EXPECT_EQ(game(3, 3).winPoints(), 20);
    EXPECT_EQ(game(3, 3).losePoints(), 20);
    // A winner without a score is stored with -1 points.
    EXPECT_EQ(game(3, 0).winnerValue(), TeamId(1));
    EXPECT_EQ(game(3, 0).winPoints(), -1);
    EXPECT_EQ(game(3, 13).winnerValue(), game(3, 13).visitor());
}

TEST_F(ResultsEntryTest, TieWithNegativePointsIsStoredAndShowsEmptyNextTime) {
    scheduleWeek(4, 10);
    ResultsSession session(pool, port, 4);
    session.chooseWinner(2, "TIE");
    session.editWinPoints(2, "-5");
    session.editLosePoints(2, "-5");
    // The check reads both points as 0 and finds them equal, yet the store keeps the sign and the
    // pool gets -5.
    EXPECT_EQ(session.confirm(), std::nullopt);
    EXPECT_EQ(game(4, 1).winPoints(), -5);
    EXPECT_EQ(game(4, 1).losePoints(), -5);
    ResultsSession again(pool, port, 4);
    EXPECT_EQ(again.entries().row(2).winner, "TIE");
    EXPECT_EQ(again.entries().row(2).winPoints, "");
}

TEST_F(ResultsEntryTest, EnterTieAsksForThePointsOfTheCurrentGame) {
    scheduleWeek(5, 15);
    ResultsSession session(pool, port, 5);
    // enterTie works on the game whose winner box was focused, so the focus has to come first.
    // Game 15 is slot 14, KC at WAS.
    session.focusWinnerBox(winnerBoxId(15));
    port.expectText("Enter points at which KC and WAS tied:", "13");
    session.enterTie();
    ASSERT_EQ(port.textRequests().size(), 1u);
    EXPECT_EQ(port.textRequests()[0].caption, "VARNO for Windows");
    EXPECT_EQ(port.textRequests()[0].initialText, "");
    EXPECT_EQ(port.textRequests()[0].size, 4);
    const ResultRow& row = session.entries().row(15);
    EXPECT_EQ(row.winner, "TIE");
    EXPECT_EQ(row.winPoints, "13");
    EXPECT_EQ(row.losePoints, "13");
    EXPECT_TRUE(session.changed());
}

TEST_F(ResultsEntryTest, EnterTieCancelledOrUnreadable) {
    scheduleWeek(5, 15);
    ResultsSession session(pool, port, 5);
    session.focusWinnerBox(winnerBoxId(2));
    session.chooseWinner(2, "AZ");
    session.editWinPoints(2, "9");
    session.saveResults();
    port.expectText("Enter points at which AZ and MIN tied:", std::nullopt);
    // Without an answer the winner AZ is still emptied, while the 9 points stay.
    session.enterTie();
    EXPECT_EQ(session.entries().row(2).winner, "");
    EXPECT_EQ(session.entries().row(2).winPoints, "9");
    EXPECT_TRUE(session.changed()); // a cancelled tie still counts as a change

    // Not a number reads as 0; a minus sign is no number of points either.
    for (const char* answer : {"AB", "-5"}) {
        port.expectText("Enter points at which AZ and MIN tied:", std::string(answer));
        session.enterTie();
        EXPECT_EQ(session.entries().row(2).winPoints, "0") << answer;
        EXPECT_EQ(session.entries().row(2).losePoints, "0") << answer;
    }
}

TEST_F(ResultsEntryTest, ClearEntryEmptiesTheCurrentGame) {
    scheduleWeek(6, 10);
    game(6, 2).setWinner(game(6, 2).visitor());
    game(6, 2).setWinPoints(30);
    game(6, 2).setLosePoints(3);
    ResultsSession session(pool, port, 6);
    session.focusWinnerBox(winnerBoxId(3));
    // Clearing touches the row of game 3 and not slot 2 of the pool, which keeps 30-3 until a
    // store.
    session.clearEntry();
    EXPECT_EQ(session.entries().row(3).winner, "");
    EXPECT_EQ(session.entries().row(3).winPoints, "");
    EXPECT_EQ(session.entries().row(3).losePoints, "");
    EXPECT_TRUE(session.changed());
    EXPECT_EQ(game(6, 2).winPoints(), 30); // nothing stored yet
}

TEST_F(ResultsEntryTest, PrintsTheShownEntriesAsALineList) {
    scheduleWeek(7, 14);
    ResultsSession session(pool, port, 7);
    session.chooseWinner(7, "OAK");
    session.editWinPoints(7, "24");
    session.editLosePoints(7, "7");
    session.chooseWinner(10, "TIE");
    session.editWinPoints(10, "100");
    session.editLosePoints(10, "100");

    // Three heading lines come before the games, so game n stands at index n + 2 and 14 games make
    // 17 lines.
    const std::vector<std::string> lines = resultsPrintLines(pool.schedule, 7, session.entries());
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "NFL RESULTS for WEEK 7");
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[2], " ");
    // Each score is padded to two characters, the winning one on its left and the losing one on
    // its right, so empty fields keep their places. 100-100 outgrows the padding and is not cut.
    EXPECT_EQ(lines[3], " 1. ATL at MIA won by       -  ");
    EXPECT_EQ(lines[9], " 7. CLE at OAK won by OAK 24-7 ");
    EXPECT_EQ(lines[12], "10. DET at SD  won by TIE 100-100");

    std::vector<std::string> printed;
    // The handler runs inside print() in place of a printer: it lays the printout out on a
    // recording device and keeps the texts of page 1. It captures `printed` by reference, so that
    // vector has to outlive the call.
    port.expectPrint([&](print::Printout& printout) {
        EXPECT_EQ(printout.title(), "NFL RESULTS");
        print::RecordingDevice device;
        print::preparePrintout(printout, device);
        EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
        printed = device.textsOnPage(1);
        return true;
    });
    EXPECT_TRUE(session.print());
    EXPECT_EQ(printed, lines);
    EXPECT_FALSE(pool.schedule.ScheduleDirty); // printing stores nothing
}

using ResultsEntryWeekChangeTest = ResultsEntryTest;

TEST_F(ResultsEntryWeekChangeTest, DownFromWeekOneShowsSeventeen) {
    ResultsSession session(pool, port, 1);
    // stepWeek moves the number on show; the session and the pool take the new week over in
    // finishWeekChange. Nothing was edited, so no question is scripted.
    session.stepWeek(-1);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(session.week(), 17);
    EXPECT_EQ(pool.CurrentWeek, 17);
}

TEST_F(ResultsEntryWeekChangeTest, CancelKeepsThePendingEditAndAsksAgain) {
    scheduleWeek(5, 10);
    ResultsSession session(pool, port, 5);
    session.chooseWinner(1, "ATL");
    session.editWinPoints(1, "17");
    session.editLosePoints(1, "10");
    session.stepWeek(+1);
    // The question names the week being left, 5, and not the one stepped to.
    port.expectBeep().expectMessage(weekChangedQuestion(5), Answer::Cancel);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Cancelled);
    EXPECT_EQ(session.week(), 5);
    EXPECT_EQ(pool.CurrentWeek, 5);
    EXPECT_TRUE(session.changed());
    EXPECT_EQ(session.entries().row(1).winPoints, "17");

    // Cancel also took back the step, so reaching week 6 needs a new one.
    session.stepWeek(+1);
    port.expectBeep().expectMessage(weekChangedQuestion(5), Answer::Yes);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(session.week(), 6);
    EXPECT_FALSE(session.changed());
    EXPECT_EQ(game(5, 0).winPoints(), 17);
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
}

TEST_F(ResultsEntryWeekChangeTest, NoDropsTheEdits) {
    scheduleWeek(5, 10);
    ResultsSession session(pool, port, 5);
    session.editWinPoints(1, "17");
    session.stepWeek(-1);
    port.expectBeep().expectMessage(weekChangedQuestion(5), Answer::No);
    EXPECT_EQ(session.finishWeekChange(), WeekMove::Moved);
    // The -1 is what preparing week 5 left in the pool; the edited 17 is gone.
    EXPECT_EQ(game(5, 0).winPoints(), -1);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
}

TEST_F(ResultsEntryTest, FinalStandingsFollowTheLastGameOfWeek17) {
    scheduleWeek(17, 13);
    // The answer hangs on one record, the last game within the week's count, here slot 12 of 13
    // games. The other games still have no winner at the end, slot 13 does not count, and a tie is
    // as good as a winning team.
    EXPECT_FALSE(finalStandingsAvailable(pool.schedule));
    game(17, 13).setWinner(NE); // beyond the week's games
    EXPECT_FALSE(finalStandingsAvailable(pool.schedule));
    game(17, 12).setWinner(TieTeam);
    EXPECT_TRUE(finalStandingsAvailable(pool.schedule));
}

} // namespace
} // namespace varno::entry
