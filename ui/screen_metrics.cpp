#include "ui/screen_metrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

namespace varno::ui {

QFont fixedFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

ScreenMetrics measureScreen() {
    ScreenMetrics m;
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

} // namespace varno::ui
