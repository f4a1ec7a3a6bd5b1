// SPDX-License-Identifier: MIT
// The picks dialog driven by control id under the offscreen platform.
#include "entry/qt/picks_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "entry/qt/tests/entry_dialog_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using namespace picks_ids;
using varno::testing::click;
using varno::testing::pressKey;
using varno::testing::processEventsFor;
using varno::testing::retype;

// Drives the picks dialog through its control ids and checks what it shows, where the focus goes
// and what reaches the pool. The fixture fills a pool with three players, the consensus player and
// seventeen weeks of games, and its helpers open a week and choose a player. The tests then click,
// type or press keys and read back the controls and the pool's records. Beeps, messages and help
// calls are scripted on the port before the action that causes them. Commands meant for the main
// window are collected in a vector instead of being run.
constexpr int ShortWeek = 4;
// With 15 slots in a full week, 12 games leave slots 12 to 14 without a game, so their columns
// must be hidden.
constexpr int ShortGames = 12;

class PicksDialogTest : public EntryDialogTest<PicksDialog> {
protected:
    // Teams follow from the slot: the visitor is slot + 1 and the home team slot + 16, so no team
    // plays twice in a week. Slot 0 is therefore 1 (ATL) at 16 (MIA), and slot 11 has 27 (SF) at
    // home. The tests' expected names rest on this rule.
    void SetUp() override {
        pool.players = std::make_unique<PlayerList>();
        // The lower-case "cons" is an ordinary player who must stay distinct from the consensus
        // player CONS.
        for (const char* name : {"ANN", "ZED", "cons"})
            pool.players->insert(std::make_unique<PlayerRecord>(name, true));
        // The list now holds four records, but the dialog must count and offer three, because the
        // consensus player is not one to enter picks for.
        pool.players->insert(makeConsensusPlayer());
        for (int week = 1; week <= 17; ++week) {
            pool.schedule.setGamesPerWeek(week, week == ShortWeek ? ShortGames
                                                                  : league1995().slotsPerWeek);
            // Every slot gets teams, even those beyond the short week's games, so a hidden column
            // is hidden because of the game count and not for want of teams.
            for (int slot = 0; slot < league1995().slotsPerWeek; ++slot) {
                pool.schedule.game(week, slot).setVisitor(TeamId(slot + 1));
                pool.schedule.game(week, slot).setHome(TeamId(slot + 16));
            }
        }
    }
    // The callback stands in for the main window: it notes each command id the dialog sends, in
    // order.
    PicksDialog& openWeek(int week) {
        return open(week, [this](int command) { commands.push_back(command); });
    }
    // Chooses a player the way the drop-down list reports it.
    void choose(PicksDialog& d, const std::string& name) {
        auto* box = d.controlAs<QComboBox>(Chooser);
        const int index = d.findItem(Chooser, name);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_GE(index, 0) << name;
        box->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        emit box->activated(index);
    }

    std::vector<int> commands;
};

TEST_F(PicksDialogTest, ShowsTheWeekWithColumnsBeyondItsGamesHidden) {
    PicksDialog& d = openWeek(ShortWeek);
    EXPECT_EQ(d.caption(), "VARNO: ENTER PICKS");
    EXPECT_EQ(d.text(WeekNumber), "4");
    EXPECT_EQ(d.text(PlayerCount), "3");
    EXPECT_EQ(d.itemCount(Chooser), 3);
    EXPECT_EQ(d.itemText(Chooser, 2), "cons");
    EXPECT_EQ(d.selectedIndex(Chooser), -1);
    EXPECT_EQ(d.text(visitorButtonId(0)), "ATL");
    EXPECT_EQ(d.text(homeButtonId(0)), "MIA");
    EXPECT_EQ(d.text(ClearPicks), "&Clear Picks");
    EXPECT_EQ(d.text(AssignDefault), "Assign &Default (Visiting Teams)");
    EXPECT_EQ(d.text(Cancel), "Cance&l");
    // The number labels looked at here have consecutive ids starting at slot 10, hence the
    // subtraction: slot 12 is FirstNumberLabel + 2. Slots 10 and 11 are shown and 12 to 14 hidden,
    // yet the hidden labels keep their numbers.
    for (int slot = 10; slot < league1995().slotsPerWeek; ++slot) {
        const bool shown = slot < ShortGames;
        EXPECT_EQ(d.text(FirstNumberLabel + slot - 10), std::to_string(slot + 1));
        for (int id : {pickBoxId(slot), visitorButtonId(slot), homeButtonId(slot),
                       FirstNumberLabel + slot - 10})
            EXPECT_EQ(d.isShown(id), shown) << id;
    }
    EXPECT_FALSE(d.isShown(PreviousKey));
    EXPECT_FALSE(d.isShown(NextKey));
    EXPECT_TRUE(d.controlAs<QLineEdit>(pickBoxId(0))->isReadOnly());
    EXPECT_EQ(d.focusedId(), visitorButtonId(0));

    // A week with all 15 games shows every column again.
    click(d, WeekUp);
    EXPECT_EQ(d.text(WeekNumber), "5");
    EXPECT_TRUE(d.isShown(homeButtonId(14)));
    EXPECT_EQ(d.focusedId(), visitorButtonId(0));
}

TEST_F(PicksDialogTest, EveryCaptionShowsWhole) {
    // A button needs room for its frame besides its text.
    constexpr int ButtonFrame = 6;
    PicksDialog& d = openWeek(1);
    for (int id : d.controlIds()) {
        QWidget* control = d.control(id);
        if (!d.isShown(id))
            continue;
        // Controls that are neither push buttons nor labels leave the text empty and the frame at
        // 0, so they pass without being measured.
        QString text;
        int frame = 0;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            // The ampersand marks the accelerator key and takes no room on the button, so it is
            // left out of the width.
            text = button->text().remove('&');
            frame = ButtonFrame;
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        }
        EXPECT_LE(control->fontMetrics().horizontalAdvance(text) + frame, control->width()) << id;
    }
}

// Five wide letters show whole in the chooser ("BARTH" must not read "BARTI", nor
// "CONSU" "CONS"), and the player arrows stay clear of it.
TEST_F(PicksDialogTest, TheChooserShowsTheWidestPoolNameWhole) {
    // The names go in before the dialog opens, so that its chooser is filled with them.
    for (const char* name : {"BARTH", "CONSU", "WWWWW", "MMMMM"})
        pool.players->insert(std::make_unique<PlayerRecord>(name, true));
    PicksDialog& d = openWeek(1);
    auto* chooser = d.controlAs<QComboBox>(Chooser);
    for (int i = 0; i < d.itemCount(Chooser); ++i) {
        const QString name = chooser->itemText(i);
        chooser->setCurrentIndex(i);
        QStyleOptionComboBox option;
        option.initFrom(chooser);
        option.currentText = name;
        // The style is asked for the edit field alone, since the drop-down arrow and the frame
        // take part of the box's width and the name must fit in what is left.
        const QRect field = chooser->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, chooser);
        EXPECT_LE(chooser->fontMetrics().horizontalAdvance(name), field.width())
            << name.toStdString();
    }
    for (int arrow : {PreviousPlayer, NextPlayer})
        EXPECT_GE(d.control(arrow)->x(), chooser->geometry().right()) << arrow;
    EXPECT_LT(d.control(NextPlayer)->geometry().right(), d.control(Tiebreaker)->x());
}

TEST_F(PicksDialogTest, TeamButtonsFillThePickBoxAndMoveTheFocusOn) {
    PicksDialog& d = openWeek(ShortWeek);
    // Without a chosen player a team button has no one to pick for: it beeps and the pick box
    // stays empty.
    port.expectBeep();
    click(d, visitorButtonId(2)); // nobody selected yet
    EXPECT_EQ(d.text(pickBoxId(2)), "");

    choose(d, "ZED");
    click(d, visitorButtonId(2));
    EXPECT_EQ(d.text(pickBoxId(2)), "BUF");
    EXPECT_EQ(d.focusedId(), visitorButtonId(3));
    // Slot 11 is the last game of the short week, so the focus goes to the tiebreaker and not to
    // the hidden column after it.
    click(d, homeButtonId(ShortGames - 1));
    EXPECT_EQ(d.text(pickBoxId(ShortGames - 1)), "SF");
    EXPECT_EQ(d.focusedId(), Tiebreaker);
}

TEST_F(PicksDialogTest, PlayerArrowsAndTheirAcceleratorsStepOverTheConsensusPlayer) {
    PicksDialog& d = openWeek(1);
    // No player is chosen when the dialog opens, and the next arrow then starts with the first
    // one.
    click(d, NextPlayer);
    EXPECT_EQ(d.text(Chooser), "ANN");
    // The key goes to the dialog itself and not to a control, so the accelerator has to work
    // without any help from the focus.
    pressKey(&d, Qt::Key_Plus, Qt::AltModifier);
    EXPECT_EQ(d.text(Chooser), "ZED"); // CONS is passed over
    pressKey(&d, Qt::Key_Plus, Qt::AltModifier);
    EXPECT_EQ(d.text(Chooser), "cons");
    pressKey(&d, Qt::Key_Minus, Qt::AltModifier);
    EXPECT_EQ(d.text(Chooser), "ZED");
    click(d, PreviousPlayer);
    EXPECT_EQ(d.text(Chooser), "ANN");
    EXPECT_EQ(d.focusedId(), visitorButtonId(0));
}

TEST_F(PicksDialogTest, EnterWalksOnUntilOkHasTheFocus) {
    PicksDialog& d = openWeek(1);
    choose(d, "ANN");
    retype(d, Tiebreaker, "27");
    // Return in the tiebreaker only moves the focus to OK; it takes a second Return, on OK itself,
    // to store the 27 and end the dialog.
    pressKey(d.control(Tiebreaker), Qt::Key_Return);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), Ok);
    pressKey(d.control(Ok), Qt::Key_Return);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), Ok);
    EXPECT_EQ(pool.players->find("ANN")->week(1).tiebreaker, 27);
}

TEST_F(PicksDialogTest, LeavingTheTiebreakerRefusesANumberOutOfRange) {
    PicksDialog& d = openWeek(1);
    choose(d, "ANN");
    retype(d, Tiebreaker, "150");
    port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
    click(d, visitorButtonId(0));
    // Pending events are run before the focus is checked, so that the result is the settled one
    // and not a passing state.
    processEventsFor(20);
    EXPECT_EQ(d.focusedId(), Tiebreaker);
    EXPECT_EQ(d.controlAs<QLineEdit>(Tiebreaker)->selectedText(), "150");
    // OK checks for itself: the focus it took from the box brings no second message.
    port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
    click(d, Ok);
    processEventsFor(20);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), Tiebreaker);

    // Text that is no number is treated more mildly than 150: no message is scripted, and the
    // click goes through as a pick for game 1, which moves the focus to game 2.
    retype(d, Tiebreaker, "ab");
    click(d, visitorButtonId(1));
    processEventsFor(20);
    EXPECT_EQ(d.text(Tiebreaker), ""); // erased, and the focus went on
    EXPECT_EQ(d.focusedId(), visitorButtonId(2));
}

// Typed into the box and then leaving the player or the week at once, by key or mouse:
// the number out of range is refused there and never reaches the players.
TEST_F(PicksDialogTest, LeavingWithATiebreakerOutOfRangeKeepsThePlayerAndTheWeek) {
    const struct {
        const char* what;
        std::function<void(PicksDialog&)> leave;
    } cases[] = {
        {"Alt++", [](PicksDialog& d) { pressKey(&d, Qt::Key_Plus, Qt::AltModifier); }},
        {"Alt+-", [](PicksDialog& d) { pressKey(&d, Qt::Key_Minus, Qt::AltModifier); }},
        {"next arrow", [](PicksDialog& d) { click(d, NextPlayer); }},
        {"drop-down", [this](PicksDialog& d) { choose(d, "ZED"); }},
        {"week up", [](PicksDialog& d) { click(d, WeekUp); }},
        {"week down", [](PicksDialog& d) { click(d, WeekDown); }},
        {"show all picks", [](PicksDialog& d) { click(d, ShowAllPicks); }},
    };
    // Each way of leaving gets a freshly opened dialog. The stored 40 differs from the typed 150,
    // so the last check of the pass can tell whether the refused number reached the record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pool.PlayersDirty = false;
        pool.players->find("ANN")->week(2).tiebreaker = 40;
        PicksDialog& d = openWeek(2);
        choose(d, "ANN");
        retype(d, Tiebreaker, "150");
        port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
        c.leave(d);
        processEventsFor(20);
        // The beep and the message must both have been used up here, or a way of leaving that
        // skipped the check could go unnoticed.
        EXPECT_TRUE(port.done());
        // In the drop-down case the box already stood on ZED when the refusal came, so the dialog
        // must have put ANN back.
        EXPECT_EQ(d.text(Chooser), "ANN");
        EXPECT_EQ(d.text(WeekNumber), "2");
        EXPECT_EQ(pool.CurrentWeek, 2);
        EXPECT_EQ(d.text(Tiebreaker), "150");
        EXPECT_EQ(d.focusedId(), Tiebreaker);
        EXPECT_EQ(d.controlAs<QLineEdit>(Tiebreaker)->selectedText(), "150");
        // No all-picks window (the chooser's hidden drop-down list is a top level too).
        int shownWindows = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            shownWindows += widget->isVisible() ? 1 : 0;
        EXPECT_EQ(shownWindows, 1);

        // Cancel ends the dialog even with 150 still in the box, and no message is scripted for
        // it.
        click(d, Cancel);
        ASSERT_TRUE(d.finished());
        EXPECT_EQ(pool.players->find("ANN")->week(2).tiebreaker, 40);
    }
}

TEST_F(PicksDialogTest, OkNeedsAPlayerAndBothButtonsEndTheDialog) {
    // Cancel has to come first: both passes share one pool, and picks stored by OK would still be
    // ZED's when the Cancel pass looked for NoTeam.
    for (const int button : {Cancel, Ok}) {
        // Cleared on each pass, so that the check at the end proves this pass set it.
        pool.PlayersDirty = false;
        PicksDialog& d = openWeek(1);
        port.expectBeep();
        click(d, Ok);
        EXPECT_FALSE(d.finished());
        choose(d, "ZED");
        // The default picks are the visiting teams, which makes game 0's pick team 1.
        click(d, AssignDefault);
        click(d, button);
        ASSERT_TRUE(d.finished());
        EXPECT_EQ(d.endId(), button);
        // Only ZED has picks after OK, so the consensus follows him to team 1; after Cancel nobody
        // has any and it comes out as TieTeam.
        EXPECT_EQ(pool.players->find("ZED")->week(1).picks[0], button == Ok ? TeamId(1) : NoTeam);
        // Either way the consensus is worked out again, and so needs saving.
        EXPECT_EQ(pool.players->find(ConsensusPoolName)->week(1).picks[0],
                  button == Ok ? TeamId(1) : TieTeam);
        EXPECT_TRUE(pool.PlayersDirty);
    }
}

TEST_F(PicksDialogTest, TheNflButtonsRunTheMainWindowsCommands) {
    PicksDialog& d = openWeek(1);
    click(d, NflStandings);
    click(d, CommonOpponents);
    EXPECT_EQ(commands, (std::vector<int>{cmd::NflStandings, cmd::CommonOpponents}));
    port.expectHelp(HelpFile::Main, PicksHelpTopic);
    click(d, Help);
    EXPECT_FALSE(d.finished());
}

} // namespace
} // namespace varno::entry
