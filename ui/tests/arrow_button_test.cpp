// SPDX-License-Identifier: MIT
// The arrow button held down with the mouse, on the offscreen platform.
#include "ui/arrow_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "testing/qt/dialog_driver.h"

namespace varno::ui {
namespace {

constexpr int RepeatMs = 100;

// A step that tells the user something in a message box ends the press there: the box
// takes the mouse's release, and no further step may run behind it while it is open or
// after it is closed.
TEST(ArrowButton, AStepThatShowsAMessageBoxEndsThePress) {
    QWidget window;
    // A click leaves the focus where it was, here in a box beside the arrow.
    auto* edit = new QLineEdit(&window);
    auto* arrow = new ArrowButton(ArrowDirection::Right, RepeatMs, &window);
    arrow->setGeometry(QRect(QPoint(0, 40), arrow->sizeHint()));
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    int steps = 0;
    int lets = 0;
    QObject::connect(arrow, &ArrowButton::stepped, &window, [&] {
        ++steps;
        varno::testing::whenModal([](QWidget* modal) {
            // Open for several repeat intervals, as a person reading it.
            QTimer::singleShot(5 * RepeatMs, modal, [modal] { modal->close(); });
        });
        QMessageBox message(QMessageBox::Critical, "VARNO for Windows", "Refused", QMessageBox::Ok,
                            &window);
        message.exec();
    });
    QObject::connect(arrow, &ArrowButton::let, &window, [&] { ++lets; });
    varno::testing::hold(arrow, 10 * RepeatMs);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(lets, 1);
    EXPECT_FALSE(arrow->held());
}

} // namespace
} // namespace varno::ui
