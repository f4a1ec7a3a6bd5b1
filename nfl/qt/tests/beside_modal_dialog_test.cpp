// SPDX-License-Identifier: MIT
// The NFL windows opened from the modal picks dialog's buttons: the dialog owns them, so
// it does not block them, and when it closes they pass to its parent where they are.
#include <QDialog>
#include <memory>

#include "dialogs/command_ids.h"
#include "nfl/qt/tests/nfl_window_fixture.h"
#include "testing/qt/blocked_windows.h"

namespace varno::nfl {
namespace {

using namespace testing;

// Runs the same two tests for each window listed at the end: once opened while a modal dialog is
// up, once with the main window alone. The fixture prepares the games and shows the main window;
// an Opening supplies the command request and a name for it.
struct Opening {
    const char* what;
    FeatureRequest request;
};

// GoogleTest finds this by argument lookup and prints the name for a parameter instead of its
// bytes.
void PrintTo(const Opening& opening, std::ostream* os) {
    *os << opening.what;
}

class BesideModalDialog : public NflWindowTest, public ::testing::WithParamInterface<Opening> {
protected:
    BesideModalDialog() {
        NflSchedule games;
        // NYG plays both DAL and PHI, so the common-opponents window has games to list.
        games.result(1, 0, Dal, Nyg, Dal, 24, 17);
        games.result(2, 0, Nyg, Phi, Phi, 21, 7);
        useSchedule(std::move(games));
        main.setGeometry(40, 50, 400, 300);
        main.show();
        varno::testing::processEventsFor(10);
    }
    UtilityWindow* open() { return NflWindowTest::open<UtilityWindow>(GetParam().request, &main); }

    QWidget main;
};

TEST_P(BesideModalDialog, IsNotBlockedAndOutlivesTheDialog) {
    // Held by a unique_ptr so that the test can destroy the dialog midway, before its parent does.
    auto dialog = std::make_unique<QDialog>(&main);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    varno::testing::processEventsFor(10);
    varno::testing::BlockedWindows blocking;
    // A QPointer turns null when the window is deleted, which is how the check after the dialog's
    // end notices a lost window.
    QPointer<UtilityWindow> window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), dialog.get());
    EXPECT_FALSE(blocking.blocked(window));

    // Moved away from where it opened, so that a window merely put back in its opening place would
    // fail the geometry check.
    window->move(window->pos() + QPoint(7, 5));
    varno::testing::processEventsFor(10);
    const QRect place = window->geometry();
    dialog->hide();
    dialog.reset();
    ASSERT_TRUE(window) << "it went with the dialog";
    EXPECT_EQ(window->parentWidget(), &main);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), place);
}

TEST_P(BesideModalDialog, WithoutADialogTheMainWindowOwnsIt) {
    UtilityWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &main);
}

// The lambda makes the name part of the test's name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    NflWindows, BesideModalDialog,
    ::testing::Values(Opening{"NflStandings", {cmd::NflStandings, 0, "VARNO/Win NFL Standings"}},
                      Opening{
                          "CommonOpponents",
                          {cmd::CommonOpponents, 0, "Common Opponents of DAL and PHI", Dal, Phi}}),
    [](const ::testing::TestParamInfo<Opening>& param) { return std::string(param.param.what); });

} // namespace
} // namespace varno::nfl
