// SPDX-License-Identifier: MIT
// The picks program's main window with its real dialogs, driven as a player would, in a
// scratch folder.
#include "picks/qt/companion_window.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/tests/scratch_dir.h"
#include "picks/companion_layout.h"
#include "picks/tests/season_1995.h"
#include "picks/tests/season_handed_out.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/control_host.h"
#include "ui/dialog.h"
#include "ui/help_viewer.h"

namespace varno::picks {
namespace {

namespace fs = std::filesystem;
using varno::testing::click;
using varno::testing::type;
using varno::testing::whenModal;

// Runs the real main window and its own modal dialogs, while a scripted port answers the week
// question, the message boxes, help and printing. Each test sets up the answers and the whenModal
// handlers first and then clicks, because the dialog is opened and ended inside that one click.
// Picks made in the dialog go into memory, Save writes them to the scratch folder, and Review
// shows and prints them. The window and the test share the port and the folder, so a test checks
// both what the player was told and what is on disk.
const char* const Question = "Enter picks for what week (1-17)?";

ui::Dialog& asDialog(QWidget* modal) {
    auto* dialog = dynamic_cast<ui::Dialog*>(modal);
    EXPECT_NE(dialog, nullptr) << "not one of the program's dialogs";
    return *dialog;
}

class CompanionWindowTest : public ::testing::Test {
protected:
    // The picks dialog as the player fills it: the name, the tiebreaker, the home team
    // of every game shown, then OK.
    void fillPicksDialog(const char* name, const char* tiebreaker) {
        // The strings are captured by value because the handler runs at a later click, after this
        // method has returned. They are bare pointers, so callers pass literals.
        whenModal([name, tiebreaker](QWidget* modal) {
            ui::Dialog& d = asDialog(modal);
            EXPECT_EQ(d.caption(), "VARNO PICKS");
            type(d, pick_dlg::PoolName, name);
            type(d, pick_dlg::Tiebreaker, tiebreaker);
            // One loop serves every week size. The 1995 dialog has no control at all for slot 15,
            // so the null test comes first, and a short week such as week 4 hides its slots 12 to
            // 14.
            for (int slot = 0; slot < MaxSlotsPerWeek; ++slot)
                if (d.control(pick_dlg::homeButton(slot)) && d.isShown(pick_dlg::homeButton(slot)))
                    click(d, pick_dlg::homeButton(slot));
            click(d, pick_dlg::Ok);
        });
    }

    const CompanionSchedule schedule = varno::testing::companion1995();
    varno::testing::ScratchDir folder{"companion-window"};
    testing::ScriptedPort port;
    // Declared last because members are built in this order and the window takes the three above
    // it. It is also the first to be destroyed.
    CompanionWindow window{schedule, port, folder.path().string()};
};

TEST_F(CompanionWindowTest, FiveStackedButtonsAndTheMenus) {
    window.show();
    EXPECT_EQ(window.caption(), "VARNO PICKS");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Five buttons of 40 make the 200. A season line would add 20 more.
    EXPECT_EQ(window.client()->size(), QSize(160, 200));
    EXPECT_EQ(window.control(SeasonLineId), nullptr); // the built-in season: no line
    const char* captions[] = {"&New", "&Open", "Sa&ve", "&Review", "E&xit"};
    // Save and Review start disabled, as Print does in the menu, because there are no picks in
    // memory yet.
    const bool enabled[] = {true, true, false, false, true};
    for (int row = 0; row < 5; ++row) {
        const int id = CommandButtons[std::size_t(row)].id;
        EXPECT_EQ(window.text(id), captions[row]);
        EXPECT_EQ(window.control(id)->geometry(), QRect(0, 40 * row, 160, 40));
        EXPECT_EQ(window.isEnabled(id), enabled[row]) << captions[row];
    }
    EXPECT_EQ(window.menuItemText(command::Print), "&Print");
    EXPECT_EQ(window.menuItemText(command::SelectPrinter), "&Select Printer");
    EXPECT_EQ(window.menuItemText(command::HelpContents), "&Contents");
    EXPECT_EQ(window.menuItemText(command::About), "&About");
    EXPECT_FALSE(window.isMenuItemEnabled(command::Print));
    EXPECT_TRUE(window.isMenuItemEnabled(command::Open));

    // Help shows the picks program's own book; other ids beep.
    port.expectHelp(HelpFile::Companion, ui::HelpContents);
    window.chooseMenuItem(command::HelpContents);
    port.expectBeep();
    // No command of the window has this id.
    window.sendCommand(999);

    whenModal([](QWidget* modal) {
        ui::Dialog& about = asDialog(modal);
        EXPECT_EQ(about.caption(), "About VARNO PICKS");
        EXPECT_EQ(about.text(101), "VARNO PICKS");
        EXPECT_EQ(about.text(102), "Version 3.0");
        click(about, 1);
    });
    window.chooseMenuItem(command::About);
    EXPECT_TRUE(port.done());
}

TEST_F(CompanionWindowTest, NewPicksAreSavedReviewedPrintedAndAskedAboutOnExit) {
    window.show();
    // Week 4 has 12 games in the 1995 season, which gives the length of the printed page below.
    port.expectText(Question, "4");
    fillPicksDialog("bob", "41");
    click(window, command::New);
    // OK in the dialog put the picks in memory, which is what enables these three commands.
    EXPECT_TRUE(window.isEnabled(command::Save));
    EXPECT_TRUE(window.isEnabled(command::Review));
    EXPECT_TRUE(window.isMenuItemEnabled(command::Print));

    // Unsaved: closing asks, and Yes keeps the window open.
    port.expectMessage(companionBox("Picks not saved. Want a chance to review/save them?",
                                    MessageIcon::Question, MessageButtons::YesNo),
                       Answer::Yes);
    click(window, command::Exit);
    EXPECT_TRUE(window.isVisible());

    // The save says which file to hand in and where it is.
    port.expectMessage(companionBox("Picks saved as BOB__W04.vtd\r\nin folder " +
                                        folder.path().string() + "\r\nThis is the file to hand in.",
                                    MessageIcon::Information));
    click(window, command::Save);
    // The name is filled up to five characters with underscores, then comes W and the week in two
    // digits: BOB, two underscores, W04.
    EXPECT_TRUE(fs::exists(folder.path() / "BOB__W04.vtd"));

    // The review, then its Print.
    print::RecordingDevice device;
    whenModal([](QWidget* modal) {
        ui::Dialog& review = asDialog(modal);
        EXPECT_EQ(review.text(rev_dlg::Headline), "BOB's picks (in CAPS) for Week 4:");
        click(review, rev_dlg::Print);
    });
    // Stands in for the printer: the pages are laid out and drawn on the recording device, and the
    // result tells the program whether printing worked. The device is captured by reference, so it
    // has to live until the Review click below is over.
    port.expectPrint([&device](print::Printout& printout) {
        print::preparePrintout(printout, device);
        return print::printPages(printout, device, {}) == print::PrintError::None;
    });
    // Review, its Print button and the print job all run inside this click, so the page can be
    // read on the next line.
    click(window, command::Review);
    const std::vector<std::string> page = device.textsOnPage(1);
    // An assertion that stops the test, because front and back need a page that is not empty.
    ASSERT_EQ(page.size(), 14u); // the title, 12 games, the tiebreaker
    EXPECT_EQ(page.front(), "BOB's PICKS FOR WEEK 4");
    EXPECT_EQ(page.back(), "TIEBREAKER: 41 POINTS");

    // Saved: no question.
    click(window, command::Exit);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(port.done());
}

// A season handed out: a line under the buttons names it, and a week of its 16 games goes through
// the real dialogs into the NFL picks file, reviewed with its 16th game.
TEST_F(CompanionWindowTest, AnNflSeasonHandedOutIsNamedAndItsSixteenGamesPicked) {
    const CompanionSchedule nfl = CompanionSchedule::fromSchedule(varno::testing::season2025());
    // The season is given to the window directly, not through a schedule file in the folder. The
    // fixture's own window also exists but is never shown here.
    CompanionWindow nflWindow{nfl, port, folder.path().string()};
    nflWindow.show();
    EXPECT_EQ(nflWindow.caption(), "VARNO PICKS");
    // The season it picks from, on a line under the five buttons.
    EXPECT_EQ(nflWindow.text(SeasonLineId), "Season 2025");
    // The fifth button ends at 160 + 40 = 200, where the line starts, and its 20 make the client
    // 220 high.
    EXPECT_EQ(nflWindow.control(SeasonLineId)->geometry(), QRect(0, 200, 160, 20));
    EXPECT_EQ(nflWindow.client()->size(), QSize(160, 220));
    port.expectText("Enter picks for what week (1-18)?", "18");
    fillPicksDialog("ann", "44");
    click(nflWindow, command::New);
    port.expectMessage(companionBox("Picks saved as ANN__W18.vtd\r\nin folder " +
                                        folder.path().string() + "\r\nThis is the file to hand in.",
                                    MessageIcon::Information));
    click(nflWindow, command::Save);
    // Read back from the disk, so the checks below are about the file and not about the window's
    // memory.
    const PicksFileRead read = readPicksFile((folder.path() / "ANN__W18.vtd").string());
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->league, &leagueNfl());
    // One byte more than the 28 of a 1995 file with a three-letter pool name, for the sixteenth
    // pick. A longer name would lengthen the file too.
    EXPECT_EQ(fs::file_size(folder.path() / "ANN__W18.vtd"), 29u);
    const CompanionWeek week18 = weekOf(nfl, 18);
    ASSERT_EQ(week18.games, 16);
    // The helper picked the home team in every game, and index 15 is game 16.
    EXPECT_EQ(read.record->picks[15], week18.homes[15]);

    whenModal([&week18](QWidget* modal) {
        ui::Dialog& review = asDialog(modal);
        EXPECT_EQ(review.text(rev_dlg::Headline), "ANN's picks (in CAPS) for Week 18:");
        // Control ids count games from 1 and the arrays from 0. The home team was picked, so its
        // text is the one in capitals.
        EXPECT_EQ(review.text(rev_dlg::homeText(16)), week18.homeTexts[15]);
        click(review, rev_dlg::Ok);
    });
    click(nflWindow, command::Review);
    click(nflWindow, command::Exit);
    EXPECT_TRUE(port.done());
}

} // namespace
} // namespace varno::picks
