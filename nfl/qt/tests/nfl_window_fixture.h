// SPDX-License-Identifier: MIT
#pragma once
// The NFL utility windows as the main window's commands open them: a pool with a small
// schedule, the scripted port, the windows registered as the program registers them,
// and what a printout puts on its first page.
#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/pool.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/feature_request.h"
#include "nfl/qt/nfl_windows.h"
#include "nfl/qt/utility_window.h"
#include "nfl/tests/nfl_schedule_fixture.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/feature_windows.h"
#include "ui/print_service.h"

namespace varno::nfl::testing {

class NflWindowTest : public ::testing::Test {
protected:
    NflWindowTest() { addNflWindows(windows); }
    ~NflWindowTest() override {
        std::vector<QPointer<QWidget>> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<UtilityWindow*>(widget))
                open.emplace_back(widget);
        for (const QPointer<QWidget>& window : open)
            delete window.data();
    }

    void useSchedule(NflSchedule&& games) { pool.schedule = std::move(games.schedule); }

    // Runs the request as the main window does once its checks have passed; the window
    // it opened, wherever its owner put it.
    template <class W> W* open(const FeatureRequest& request, QWidget* parent = nullptr) {
        const ui::FeatureWindowContext context{parent, pool, port, printing, {}, {}};
        std::vector<QWidget*> before;
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<W*>(widget))
                before.push_back(widget);
        EXPECT_EQ(windows.open(context, request), FeatureResult::Done);
        varno::testing::processEventsFor(10);
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* window = qobject_cast<W*>(widget);
                window && std::find(before.begin(), before.end(), widget) == before.end())
                return window;
        ADD_FAILURE() << "no window opened";
        return nullptr;
    }

    // Esc pressed in the window's `keyTarget`, and "E&xit", each close (and so delete) a
    // window `open` opens.
    template <class W, class Open, class KeyTarget>
    void expectEscapeAndExitClose(Open open, KeyTarget keyTarget) {
        for (bool escape : {true, false}) {
            QPointer<W> window = open();
            ASSERT_TRUE(window);
            QApplication::setActiveWindow(window);
            varno::testing::processEventsFor(10);
            if (escape)
                varno::testing::pressKey(keyTarget(*window), Qt::Key_Escape);
            else
                window->chooseMenuItem(dialog_ids::MenuExit);
            varno::testing::processEventsFor(10);
            EXPECT_TRUE(window.isNull()) << (escape ? "Esc" : "Exit");
        }
    }

    // Chooses "&Print" and returns the texts of the printout's first page.
    std::vector<std::string> printed(UtilityWindow& window, const std::string& title) {
        std::vector<std::string> texts;
        port.expectPrint([&texts, title](print::Printout& printout) {
            EXPECT_EQ(printout.title(), title);
            print::RecordingDevice device;
            print::preparePrintout(printout, device);
            EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
            texts = device.textsOnPage(1);
            return true;
        });
        window.chooseMenuItem(dialog_ids::MenuPrint);
        return texts;
    }

    Pool pool;
    varno::testing::ScriptedPort port;
    ui::PrintService printing{nullptr, port};
    ui::FeatureWindows windows;
};

} // namespace varno::nfl::testing
