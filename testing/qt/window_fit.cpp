// SPDX-License-Identifier: MIT
#include "testing/qt/window_fit.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "testing/qt/dialog_driver.h"
#include "ui/dialog.h"

namespace varno::testing {

// Checks that a window, once shown, lies within the free area of a small screen. The caller asks
// this function first whether the screen is small enough to prove anything; 1024 x 600 already is
// not, as both directions must be within 800 x 600. expectFits() then shows the widget, leaves the
// measuring to expectFrameFits() and closes it.
QString screenTooLargeForFit() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen.width() <= 800 && screen.height() <= 600)
        return {};
    return QStringLiteral("screen of %1 x %2: the fit is proven on the small screens only")
        .arg(screen.width())
        .arg(screen.height());
}

void expectFits(QWidget& widget, const char* what) {
    if (auto* dialog = dynamic_cast<ui::Dialog*>(&widget))
        dialog->start();
    else
        widget.show();
    expectFrameFits(widget, what);
    widget.close();
}

void expectFrameFits(QWidget& widget, const char* what) {
    SCOPED_TRACE(what);
    // Lets the window be shown and placed before its frame is read.
    processEventsFor(10);
    const QRect area = widget.screen()->availableGeometry();
    const QRect frame = widget.frameGeometry();
    const std::string sizes = "frame " + std::to_string(frame.width()) + " x " +
                              std::to_string(frame.height()) + " on " +
                              std::to_string(area.width()) + " x " + std::to_string(area.height());
    EXPECT_LE(frame.width(), area.width()) << sizes;
    // On a free height of 600 the frame may be at most 570 high.
    EXPECT_LE(frame.height() + TitleBarAllowance, area.height()) << sizes;
    // A frame of the right size can still stand partly outside, so its position is checked too.
    EXPECT_TRUE(area.contains(frame)) << "frame at " << frame.x() << ", " << frame.y();
}

} // namespace varno::testing
