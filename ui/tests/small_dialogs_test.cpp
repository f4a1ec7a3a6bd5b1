// SPDX-License-Identifier: MIT
// The week prompt, the text prompt and the two-team dialog as a person uses them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "core/week_prompt.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/arrow_button.h"
#include "ui/colors.h"
#include "ui/program_icon.h"
#include "ui/qt_user_port.h"
#include "ui/teams_dialog.h"
#include "ui/text_dialog.h"
#include "ui/week_dialog.h"

namespace varno::ui {
namespace {

using namespace week_dialog;
using varno::testing::click;
using varno::testing::hold;
using varno::testing::retype;

// Works the week, text and team dialogs through their control ids and checks what they show and
// return. Most tests only call start(), which does not block, so finished(), endId() and result()
// can be read between the steps. The last tests run the dialogs modally through QtUserPort, where
// a whenModal callback prepared beforehand does the clicking. The fixture gives the week dialog a
// scripted port, on which an expected beep and message are entered before the click that causes
// them. In each dialog 1 is OK and 2 is Cancel.
class WeekDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<WeekDialog> open(const std::string& initial) {
        auto d = std::make_unique<WeekDialog>(
            port, WeekRequest{"Show POOL standings for what week (1-17)?", initial}, colors);
        d->start();
        // Keyboard focus belongs to the active window, so without this the checks on focusedId()
        // would not be reliable.
        QApplication::setActiveWindow(d.get());
        return d;
    }
    // Enters the beep and then the message box for a refused week. Call it before the click on OK.
    void expectInvalid() {
        port.expectBeep();
        Message m;
        m.text = "Invalid number!";
        m.caption = "";
        m.icon = MessageIcon::Stop;
        port.expectMessage(m);
    }
    varno::testing::ScriptedPort port;
    ProgramColors colors;
};

// The program icon, whole inside its control.
void expectProgramIcon(const Dialog& d) {
    const auto* icon = d.controlAs<QLabel>(ProgramIconId);
    ASSERT_NE(icon, nullptr);
    const QPixmap picture = icon->pixmap();
    ASSERT_FALSE(picture.isNull());
    // A QLabel cuts off a picture larger than itself, so comparing the sizes shows that the icon
    // is whole.
    EXPECT_LE(picture.width(), icon->width());
    EXPECT_LE(picture.height(), icon->height());
}

TEST_F(WeekDialogTest, ShowsPromptWeekAndCaption) {
    auto d = open("9");
    EXPECT_EQ(d->caption(), "VARNO/Win SelectWeek");
    EXPECT_EQ(d->text(Prompt), "Show POOL standings for what week (1-17)?");
    EXPECT_EQ(d->text(Week), "9");
    // Two characters still let 18 to 99 be typed, so the range has to be checked on OK.
    EXPECT_EQ(d->controlAs<QLineEdit>(Week)->maxLength(), 2);
    EXPECT_EQ(d->focusedId(), Week);
    EXPECT_EQ(d->controlAs<ArrowButton>(Up)->repeatInterval(), 180);
    EXPECT_EQ(d->palette().color(QPalette::Window), toQColor(colors.dialogBackground));
    EXPECT_EQ(d->control(Week)->palette().color(QPalette::Base), toQColor(colors.editBackground));
    expectProgramIcon(*d);
}

TEST_F(WeekDialogTest, ArrowClicksStepAndWrap) {
    struct Case {
        const char* start;
        int arrow;
        const char* shown;
    };
    // Inside 1 to 17 the arrows step and wrap at both ends. From 25, outside the range, either
    // arrow gives 1 rather than 24 or 26, and Up from an empty edit gives 1 as well.
    const Case cases[] = {{"17", Up, "1"},   {"1", Down, "17"}, {"25", Up, "1"},
                          {"25", Down, "1"}, {"10", Down, "9"}, {"", Up, "1"}};
    for (const auto& c : cases) {
        auto d = open(c.start);
        click(*d, c.arrow);
        EXPECT_EQ(d->text(Week), c.shown) << c.start << (c.arrow == Up ? " up" : " down");
        EXPECT_FALSE(d->finished());
    }
}

TEST_F(WeekDialogTest, HoldingDownRepeatsAboutEvery180Ms) {
    auto d = open("10");
    hold(*d, Down, 1000);
    // One step on the press and one per 180 ms: 9, 8, 7, 6, 5, 4. A busy machine may
    // lose ticks; more than seven would mean the repeat runs too fast.
    const int steps = 10 - std::stoi(d->text(Week));
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 7);
    EXPECT_FALSE(d->controlAs<ArrowButton>(Down)->held());
    const std::string after = d->text(Week);
    // 400 ms is more than two repeat intervals, so a timer left running would change the week.
    varno::testing::processEventsFor(400);
    EXPECT_EQ(d->text(Week), after) << "no step after the button is let go";
}

TEST_F(WeekDialogTest, OkRefusesWeeksOutsideOneToSeventeen) {
    auto d = open("3");
    expectInvalid();
    // 18 is the first week past the range and fits the two characters, so it is the range check
    // that refuses it.
    retype(*d, Week, "18");
    click(*d, 1);
    EXPECT_FALSE(d->finished());
    EXPECT_EQ(d->focusedId(), Week) << "focus back in the edit";
    // The refused text is left selected, so the next typing replaces it.
    EXPECT_EQ(d->controlAs<QLineEdit>(Week)->selectedText(), "18");
    EXPECT_TRUE(port.done());

    // The refusal leaves the dialog open and usable: the same one now accepts the last valid week.
    retype(*d, Week, "17");
    click(*d, 1);
    EXPECT_TRUE(d->finished());
    EXPECT_EQ(d->endId(), 1);
    EXPECT_EQ(d->result(), "17");
}

TEST_F(WeekDialogTest, CancelEndsWithTwo) {
    auto d = open("5");
    click(*d, 2);
    EXPECT_EQ(d->endId(), 2);
}

TEST(TextDialogTest, EditIsUpperCaseAndLimitedToSizeMinusOne) {
    // The size of 4 counts a terminator, so three characters fit: "x7yz" loses its z and comes
    // back as "X7Y". The initial "ab" is put in upper case as well.
    TextDialog d(TextRequest{"TIE GAME", "Points for each team?", "ab", 4}, ProgramColors{});
    d.start();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.caption(), "TIE GAME");
    expectProgramIcon(d);
    EXPECT_EQ(d.text(100), "Points for each team?");
    EXPECT_EQ(d.text(101), "AB");
    retype(d, 101, "x7yz");
    EXPECT_EQ(d.text(101), "X7Y");
    click(d, 1);
    EXPECT_EQ(d.endId(), 1);
    EXPECT_EQ(d.result(), "X7Y");

    TextDialog cancelled(TextRequest{"C", "P", "12", 3}, ProgramColors{});
    cancelled.start();
    click(cancelled, 2);
    EXPECT_EQ(cancelled.endId(), 2);
}

TEST(TeamsDialogTest, FirstGroupChoiceDisablesTheSameTeamInTheSecond) {
    // A button's id is its group, 100 or 200, plus the team number, so 118 and 218 are both team
    // 18, NE. The ids 100 and 200 themselves are the group titles.
    TeamsDialog d(league1995(), ProgramColors{});
    d.start();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.caption(), "COMMON OPPONENTS - Select Teams");
    EXPECT_EQ(d.text(100), "TEAM 1");
    EXPECT_EQ(d.text(200), "TEAM 2");
    EXPECT_EQ(d.text(101), "ATL");
    EXPECT_EQ(d.text(218), "NE");
    EXPECT_EQ(d.text(230), "WAS");
    // Seven to a row: 101..107 share a row, 108 starts the next one.
    EXPECT_EQ(d.control(101)->y(), d.control(107)->y());
    EXPECT_GT(d.control(108)->y(), d.control(101)->y());
    EXPECT_EQ(d.control(108)->x(), d.control(101)->x());

    // Group 2 is chosen first so that the next click has to disable a button that is already
    // checked.
    click(d, 218); // NE in group 2 first
    EXPECT_TRUE(d.isChecked(218));
    click(d, 118); // then NE in group 1
    EXPECT_FALSE(d.isEnabled(218));
    EXPECT_TRUE(d.isChecked(218)) << "a disabled team keeps its selection";
    // No other team in group 2 may be disabled; 18 is left out because it was checked above.
    for (int t = 1; t <= 30; ++t) {
        if (t != 18) {
            EXPECT_TRUE(d.isEnabled(200 + t)) << t;
        }
    }
    // The block follows group 1's choice: 218 is released and 209, the same team 9 in group 2,
    // takes its place.
    click(d, 109); // DAL in group 1 gives NE back
    EXPECT_TRUE(d.isEnabled(218));
    EXPECT_FALSE(d.isEnabled(209));
    EXPECT_TRUE(d.isChecked(109));
    EXPECT_FALSE(d.isChecked(118)) << "one team per group";
    // This also replaces NE as group 2's choice, so the result below holds team 5 alone.
    click(d, 205); // clicks in group 2 change nothing in group 1
    EXPECT_TRUE(d.isChecked(109));

    click(d, 1);
    EXPECT_EQ(d.endId(), 1);
    // The results are flags indexed by the team number itself, so the loop starts at 1.
    for (int t = 1; t <= 30; ++t) {
        EXPECT_EQ(d.result().team1[static_cast<std::size_t>(t)], t == 9) << t;
        EXPECT_EQ(d.result().team2[static_cast<std::size_t>(t)], t == 5) << t;
    }
}

// The NFL's 32 teams in number order, seven to a row as in 1995 (the same five rows, so
// the same size); TIE's number 31 has no button, TEN and WAS (32, 33) close the last row.
TEST(TeamsDialogTest, AnNflPoolsPromptOffersTheLeaguesThirtyTwoTeams) {
    TeamsDialog nfl(leagueNfl(), ProgramColors{});
    nfl.start();
    QApplication::setActiveWindow(&nfl);
    for (const int group : {100, 200}) {
        int buttons = 0;
        for (int t = 1; t <= MaxTeamId; ++t) {
            SCOPED_TRACE(group + t);
            const bool team = leagueNfl().isTeam(TeamId(t));
            // Works both ways: a missing team button fails, and so does a button for a number that
            // is no team.
            ASSERT_EQ(nfl.control(group + t) != nullptr, team);
            if (!team)
                continue;
            ++buttons;
            EXPECT_EQ(nfl.text(group + t), leagueNfl().teamText(TeamId(t)));
        }
        EXPECT_EQ(buttons, 32);
    }
    EXPECT_EQ(nfl.text(101), "ARI");
    EXPECT_EQ(nfl.text(130), "TB");
    EXPECT_EQ(nfl.text(132), "TEN");
    EXPECT_EQ(nfl.text(233), "WAS");
    // TB is the 30th button (row 5, second place), TEN the 31st, WAS the 32nd.
    EXPECT_EQ(nfl.control(130)->y(), nfl.control(133)->y());
    // 30 is 4 * 7 + 2, so TB stands under the second button of the first row. TEN and WAS follow
    // in columns three and four, because the unused number 31 leaves no gap.
    EXPECT_EQ(nfl.control(130)->x(), nfl.control(102)->x());
    EXPECT_EQ(nfl.control(132)->x(), nfl.control(103)->x());
    EXPECT_EQ(nfl.control(133)->x(), nfl.control(104)->x());
    // 122 is the 22nd button, the first of row 4, so WAS has to be lower.
    EXPECT_GT(nfl.control(133)->y(), nfl.control(122)->y());
    TeamsDialog old(league1995(), ProgramColors{});
    old.start();
    EXPECT_EQ(nfl.size(), old.size());

    click(nfl, 133); // WAS in group 1
    EXPECT_FALSE(nfl.isEnabled(233));
    EXPECT_TRUE(nfl.isEnabled(232));
    click(nfl, 232); // TEN in group 2
    click(nfl, 1);
    EXPECT_EQ(nfl.endId(), 1);
    // Starts at 0, unlike the 1995 test, so the slot that belongs to no team must be false too.
    for (int t = 0; t <= MaxTeamId; ++t) {
        EXPECT_EQ(nfl.result().team1[std::size_t(t)], t == 33) << t;
        EXPECT_EQ(nfl.result().team2[std::size_t(t)], t == 32) << t;
    }
}

// The port runs the real dialogs modally; the test drives them from inside exec().
TEST(QtPortPrompts, WeekPromptThroughTheQtPort) {
    QtUserPort port;
    std::int16_t week = 0;
    varno::testing::whenModal([](QWidget* modal) {
        auto* d = dynamic_cast<WeekDialog*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->text(Week), "1") << "CurrentWeek 0 is offered as 1";
        click(*d, Up);
        click(*d, 1);
    });
    // The return value is the id that ended the dialog; the week comes back through the last
    // argument. Up takes the offered 1 to 2.
    EXPECT_EQ(weekPrompt(port, 0, week), 1);
    EXPECT_EQ(week, 2);

    // 9 is neither the week offered, 6, nor the expected 1, so the check shows that Cancel really
    // writes to the variable.
    week = 9;
    varno::testing::whenModal([](QWidget* modal) { click(*dynamic_cast<Dialog*>(modal), 2); });
    EXPECT_EQ(weekPrompt(port, 6, week), 2);
    EXPECT_EQ(week, 1) << "Cancel leaves week 1";
}

TEST(QtPortPrompts, TextAndTeamsThroughTheQtPort) {
    QtUserPort port;
    varno::testing::whenModal([](QWidget* modal) {
        auto* d = dynamic_cast<TextDialog*>(modal);
        ASSERT_NE(d, nullptr);
        retype(*d, 101, "21");
        click(*d, 1);
    });
    // A size of 3 leaves room for just the two digits.
    EXPECT_EQ(port.askText(TextRequest{"C", "P", "", 3}), std::optional<std::string>("21"));

    varno::testing::whenModal([](QWidget* modal) {
        auto* d = dynamic_cast<TeamsDialog*>(modal);
        ASSERT_NE(d, nullptr);
        click(*d, 2);
    });
    // Cancel gives no value at all, not a result with nothing chosen.
    EXPECT_FALSE(port.askTeams(league1995()).has_value());

    // The league asked for is the league shown.
    varno::testing::whenModal([](QWidget* modal) {
        auto* d = dynamic_cast<TeamsDialog*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->text(132), "TEN");
        click(*d, 132);
        click(*d, 201);
        click(*d, 1);
    });
    const auto chosen = port.askTeams(leagueNfl());
    ASSERT_TRUE(chosen.has_value());
    // The indexes are the ids less their group: 132 - 100 is 32 and 201 - 200 is 1.
    EXPECT_TRUE(chosen->team1[32]);
    EXPECT_TRUE(chosen->team2[1]);
}

} // namespace
} // namespace varno::ui
