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
    const QFontMetrics fm(fixedFont());
    m.averageCharWidth = fm.averageCharWidth();
    m.lineHeight = fm.height() + fm.leading();
    m.doubleCharHeight = 2 * fm.height();
    QStyle* style = QApplication::style();
    m.captionHeight = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    m.menuBarHeight = QFontMetrics(QApplication::font()).height() + 8;
    m.scrollBarWidth = style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return m;
}

} // namespace varno::ui
