// SPDX-License-Identifier: MIT
#include "install/qt/install_help_window.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "install/install_texts.h"
#include "install/installer_layout.h"
#include "install/qt/qt_text.h"

namespace varno::install {

namespace {

// Shows fixed lines of help text in a window of their own, with scroll bars that count in units of
// HelpUnitWidth and HelpUnitHeight instead of pixels. A resize recomputes the bars' ranges and
// page steps, a scroll asks for a repaint, and paintEvent turns the bars' values back into a pixel
// offset, so the bars hold the only scroll state. InstallHelpWindow wraps this view, adds a menu
// item for closing and sets its place on the screen.
class HelpLinesView : public QAbstractScrollArea {
public:
    HelpLinesView() {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFrameShape(QFrame::NoFrame);
        viewport()->setAutoFillBackground(true);
        viewport()->setBackgroundRole(QPalette::Base);
        horizontalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setSingleStep(1);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        const QSize view = viewport()->size();
        horizontalScrollBar()->setRange(
            0, helpScrollMaximum(HelpColumns, HelpUnitWidth, view.width()));
        // At least 1, so paging still moves in a view narrower than one unit.
        horizontalScrollBar()->setPageStep(std::max(1, view.width() / HelpUnitWidth));
        verticalScrollBar()->setRange(0,
                                      helpScrollMaximum(HelpRows, HelpUnitHeight, view.height()));
        verticalScrollBar()->setPageStep(std::max(1, view.height() / HelpUnitHeight));
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        // A bar value of 3 moves the text by three units, left or up.
        painter.translate(-horizontalScrollBar()->value() * HelpUnitWidth,
                          -verticalScrollBar()->value() * HelpUnitHeight);
        const QFontMetrics metrics(font());
        // drawText takes the baseline, so adding the ascent puts the top of line i at i *
        // HelpLineHeight.
        for (std::size_t i = 0; i < HelpLines.size(); ++i)
            painter.drawText(HelpLineX, int(i) * HelpLineHeight + metrics.ascent(),
                             toQt(HelpLines[i]));
    }
};

} // namespace

InstallHelpWindow::InstallHelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    // The window deletes itself on closing, so no caller needs to keep or free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQt(HelpWindowTitle));
    // SIMPLE_MENU.
    QMenu* file = menuBar()->addMenu(toQt(FileMenu));
    QAction* exit = file->addAction(toQt(ExitItem));
    exit->setData(ExitCommand);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    setCentralWidget(new HelpLinesView);

    const QRect screen =
        (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const Area area = helpWindowArea({screen.x(), screen.y(), screen.width(), screen.height()});
    setGeometry(area.x, area.y, area.width, area.height);
}

} // namespace varno::install
