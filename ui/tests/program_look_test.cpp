// SPDX-License-Identifier: MIT
// The program's own touches on the platform style: greyed menu items are highlighted
// (and so explained in the status bar), and the focused button shows a clear ring.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/program_look.h"

namespace varno::ui {
namespace {

TEST(ProgramLook, KeyboardReachesAGreyedMenuItemAndReportsIt) {
    ProgramStyle style;
    QMenu menu;
    menu.setStyle(&style);
    QAction* first = menu.addAction(QStringLiteral("&Weekly Standings"));
    QAction* greyed = menu.addAction(QStringLiteral("&Final Season Standings"));
    greyed->setEnabled(false);
    std::vector<QAction*> hovered;
    // The window's status bar listens to the item's own signal.
    QObject::connect(greyed, &QAction::hovered, &menu, [&] { hovered.push_back(greyed); });
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(first);
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(menu.activeAction(), greyed);
    ASSERT_FALSE(hovered.empty());
    EXPECT_EQ(hovered.back(), greyed);
    // Greyed, it still does nothing when chosen.
    bool triggered = false;
    QObject::connect(greyed, &QAction::triggered, &menu, [&] { triggered = true; });
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_FALSE(triggered);
}

// Counts the pixels of the ring's colour along the ring's path.
int ringPixels(bool focused) {
    ProgramStyle style;
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 168, 30);
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    if (focused)
        option.state |= QStyle::State_HasFocus;
    option.text = QStringLiteral("Picks Entry");
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
    }
    int count = 0;
    const int y = FocusRingInset;
    for (int x = FocusRingInset + 2; x < option.rect.width() - FocusRingInset - 2; ++x)
        if (image.pixelColor(x, y) == QColor(0, 0, 255) &&
            image.pixelColor(x, option.rect.height() - 1 - y) == QColor(0, 0, 255))
            ++count;
    return count;
}

TEST(ProgramLook, OnlyTheFocusedButtonWearsTheRing) {
    EXPECT_GT(ringPixels(true), 150);
    EXPECT_EQ(ringPixels(false), 0);
}

} // namespace
} // namespace varno::ui
