// SPDX-License-Identifier: MIT
#include "standings/qt/standings_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "core/pool.h"
#include "standings/qt/window_frame.h"
#include "ui/colors.h"
#include "ui/feature_windows.h"
#include "ui/screen_metrics.h"
#include "ui/tab_stop_delegate.h"
#include "ui/text_codec.h"

namespace varno::standings {

StandingsWindow::StandingsWindow(QWidget* parent, StandingsView view, UserPort& port)
    : ui::Window(parent, view.title()), view_(std::move(view)), port_(port),
      list_(addList(LinesList, std::vector<int>(ListTabStops.begin(), ListTabStops.end()))) {
    setObjectName(QStringLiteral("StandingsWindow"));
    // A captioned pop-up with system menu and sizing frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    addMenuBar(*this, standingsMenuBar(view_.kind()));

    QPalette white = client()->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    client()->setPalette(white);
    list_->setPalette(white);
    list_->setFont(ui::fixedFont());
    list_->setFrameShape(QFrame::NoFrame);
    // Only read: it scrolls, but nothing in it can be chosen or takes the focus (a
    // focused list marks a current row); the window scrolls it from the keyboard.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFocusPolicy(Qt::NoFocus);
    // Each row as wide as its own text, so the widest (the consensus record) can be
    // scrolled to on a narrow main window.
    list_->setUniformItemSizes(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const std::string& row : view_.rows())
        addItem(LinesList, row);
    // The heading scrolls sideways with the columns it names.
    connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, client(),
            qOverload<>(&QWidget::update));

    placeOverClientArea(*this, parent, linesWidth());
    clientResized();
}

int StandingsWindow::linesWidth() const {
    // The widest row as the list lays it out (its delegate measures the tabbed text),
    // the list's frame, and room for its vertical bar.
    return list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
           list_->verticalScrollBar()->sizeHint().width();
}

int StandingsWindow::headingLeft() const {
    return list_->viewport()->mapTo(client(), QPoint(ui::itemTextLeft(*list_), 0)).x() -
           list_->horizontalScrollBar()->value();
}

int StandingsWindow::stripHeight() const {
    return menuBar()->sizeHint().height();
}

// With a strip of 22, a client area 300 high leaves the list 278; one only 15 high gives 0 instead
// of -7.
void StandingsWindow::clientResized() {
    const int strip = stripHeight();
    list_->setGeometry(0, strip, client()->width(), std::max(0, client()->height() - strip));
    client()->update();
}

// The column header in the list's font at the list's tab stops, so that each heading
// stands over its column however far the list is scrolled.
void StandingsWindow::paint(QPainter& painter) {
    painter.fillRect(client()->rect(), Qt::white);
    const QFontMetrics metrics(list_->font());
    const int strip = stripHeight();
    const int baseline = (strip - metrics.height()) / 2 + metrics.ascent();
    painter.setFont(list_->font());
    painter.setPen(ui::toQColor(HeaderColour));
    painter.setClipRect(0, 0, client()->width(), strip);
    const auto* tabs = static_cast<const ui::TabStopDelegate*>(list_->itemDelegate());
    const QString header = ui::toQString(ColumnHeader);
    const QStringList pieces = header.split(QLatin1Char('\t'));
    const std::vector<int> offsets =
        tabs->pieceOffsets(header, metrics.averageCharWidth(),
                           [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
    const int left = headingLeft();
    for (qsizetype i = 0; i < pieces.size(); ++i)
        painter.drawText(left + offsets[std::size_t(i)], baseline, pieces[i]);
}

// The list refuses the focus, so the window takes the keys for it. A listed key held with a
// modifier, like a key not listed, goes on to the base class.
void StandingsWindow::keyPressEvent(QKeyEvent* event) {
    struct Scroll {
        int key;
        bool across;
        QAbstractSlider::SliderAction action;
    };
    static constexpr Scroll scrolls[] = {
        {Qt::Key_Up, false, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, false, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, false, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, false, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, false, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, false, QAbstractSlider::SliderToMaximum},
        {Qt::Key_Left, true, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Right, true, QAbstractSlider::SliderSingleStepAdd},
    };
    for (const Scroll& scroll : scrolls) {
        if (event->key() == scroll.key && event->modifiers() == Qt::NoModifier) {
            QScrollBar* bar =
                scroll.across ? list_->horizontalScrollBar() : list_->verticalScrollBar();
            bar->triggerAction(scroll.action);
            return;
        }
    }
    ui::Window::keyPressEvent(event);
}

// Exit is the one command the window handles itself; the view needs the port for the others.
void StandingsWindow::command(int id) {
    if (id == standings_menu::Exit)
        close();
    else
        view_.run(id, port_);
}

// The window keeps a reference to the port, so the port must outlive it. The returned pointer is
// good only until the window is closed.
StandingsWindow* openStandingsWindow(const ui::FeatureWindowContext& context,
                                     const FeatureRequest& request) {
    auto* window = new StandingsWindow(
        context.parent, StandingsView::open(context.pool, request, context.port), context.port);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace varno::standings
