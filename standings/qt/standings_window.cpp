/*
 * Shows computed standings as a read-only list under a painted column header. The view arrives
 * finished, and the constructor copies its rows into the list, so later changes to the pool do not
 * reach an open window. Layout and painting both take the header's height from stripHeight(),
 * which keeps the list from covering the header. Menu commands go on to the view together with the
 * port, and scrolling keys are turned into scroll bar actions.
 */
#include "standings/qt/standings_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include "core/pool.h"
#include "print/tab_stops.h"
#include "standings/qt/window_frame.h"
#include "ui/colors.h"
#include "ui/feature_windows.h"
#include "ui/screen_metrics.h"
#include "ui/text_codec.h"

namespace varno::standings {

// The base class reads the title from `view` before `view` is moved into view_, since bases are
// initialised before members.
StandingsWindow::StandingsWindow(QWidget* parent, StandingsView view, UserPort& port)
    : ui::Window(parent, view.title()), view_(std::move(view)), port_(port),
      list_(addList(LinesList, std::vector<int>(ListTabStops.begin(), ListTabStops.end()))) {
    setObjectName(QStringLiteral("StandingsWindow"));
    // A captioned pop-up with system menu and sizing frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The bar is filled before the layout below, because stripHeight() takes its height from the
    // bar's size hint.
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

    // The direct call lays out the list at once, whatever resize events the placement brings.
    placeOverClientArea(*this, parent);
    clientResized();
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

void StandingsWindow::paint(QPainter& painter) {
    painter.fillRect(client()->rect(), Qt::white);
    const QFontMetrics metrics(font());
    const int strip = stripHeight();
    // drawText wants the baseline, not the top: a strip of 24 with a font 16 high and an ascent of
    // 13 gives 4 + 13 = 17.
    const int baseline = (strip - metrics.height()) / 2 + metrics.ascent();
    painter.setFont(font());
    painter.setPen(ui::toQColor(HeaderColour));
    const auto widthOf = [&metrics](std::string_view piece) {
        return metrics.horizontalAdvance(ui::toQString(piece));
    };
    for (const print::TabbedPiece& piece : print::tabbedPieces(
             ColumnHeader, 0, {}, 0, HeaderTabChars * metrics.averageCharWidth(), widthOf))
        painter.drawText(piece.x, baseline, ui::toQString(piece.text));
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
