// SPDX-License-Identifier: MIT
#include "ui/screen_metrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace varno::ui {

// Gathers pixel sizes from Qt's screen, style and font objects, asking afresh on each call and
// storing nothing. The fixed font is looked up only by its own two functions, so measuring the
// screen never touches it.
QFont fixedFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

ScreenMetrics measureScreen() {
    ScreenMetrics m;
    // Without a primary screen both sizes stay 0.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        m.screenWidth = screen->geometry().width();
        m.screenHeight = screen->geometry().height();
    }
    QStyle* style = QApplication::style();
    m.captionHeight = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    m.menuBarHeight = QFontMetrics(QApplication::font()).height() + 8;
    m.scrollBarWidth = style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return m;
}

FixedFontMetrics measureFixedFont() {
    const QFontMetrics fm(fixedFont());
    return {fm.averageCharWidth(), fm.height() + fm.leading(), 2 * fm.height()};
}

FrameMargins frameMarginsOf(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    // Differing rectangles mean a real frame exists, and the gaps between them are its margins.
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    // With a style frame of 1 and a title bar of 24, the guess is 3 at the sides and bottom and 27
    // on top.
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    return {border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
            border};
}

} // namespace varno::ui
