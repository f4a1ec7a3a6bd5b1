// SPDX-License-Identifier: MIT
#include "entry/qt/all_picks_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "core/pool.h"
#include "core/user_port.h"
#include "dialogs/help_request.h"
#include "entry/all_picks_layout.h"
#include "ui/colors.h"
#include "ui/geometry.h"
#include "ui/help_placement.h"
#include "ui/modeless_owner.h"
#include "ui/screen_metrics.h"
#include "ui/text_codec.h"

namespace varno::entry {

// The lines on a white ground, scrolled line by line: the scroll bar's value is the
// first line shown. The mouse and the keys go to the rules; this only draws what
// they hold.
class PicksList : public QAbstractScrollArea {
public:
    PicksList(AllPicks& picks, UserPort& port, QWidget* parent)
        : QAbstractScrollArea(parent), picks_(picks), port_(port), font_(ui::fixedFont()) {
        const ui::FixedFontMetrics metrics = ui::measureFixedFont();
        const QFontMetrics fm(font_);
        // The lambda holds its own copy of the font metrics, since metrics_ keeps it after the
        // local fm is gone.
        metrics_ = {metrics.averageCharWidth, metrics.lineHeight, [fm](std::string_view text) {
                        return fm.horizontalAdvance(ui::toQString(text));
                    }};
        ascent_ = fm.ascent();
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setFocusPolicy(Qt::StrongFocus);
        verticalScrollBar()->setSingleStep(1);
    }

    const AllPicksFont& metrics() const { return metrics_; }
    // Counts whole lines only, and at least one however small the window. With a height of 105 and
    // lines of 20 it gives 5, while paintEvent also draws the sixth line, cut off at the bottom.
    int rows() const {
        return std::max(1, viewport()->height() / std::max(metrics_.lineHeight, 1));
    }

    // After the lines changed: the scroll range follows them, the selection stays in view.
    void linesChanged() {
        QScrollBar* bar = verticalScrollBar();
        // The range is set before the value because a scroll bar clamps its value to the range;
        // after lines were added, the old range could keep the selected line out of view.
        bar->setRange(0, allPicksLastTop(picks_.count(), rows()));
        bar->setPageStep(rows());
        if (picks_.selected())
            bar->setValue(allPicksTopShowing(*picks_.selected(), top(), rows(), picks_.count()));
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), Qt::white);
        painter.setFont(font_);
        const int lineHeight = metrics_.lineHeight;
        // Stops at the end of the lines or at the bottom edge, whichever comes first, so a line
        // showing only in part is still drawn.
        for (int row = 0; top() + row < picks_.count() && row * lineHeight < viewport()->height();
             ++row) {
            painter.setPen(ui::toQColor(picks_.colour(top() + row)));
            drawLine(painter, picks_.text(top() + row), row * lineHeight);
        }
        if (hasFocus() && picks_.selected()) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the width and height given, so both
            // are reduced by one to stay inside the line.
            painter.drawRect(0, (*picks_.selected() - top()) * lineHeight, viewport()->width() - 1,
                             lineHeight - 1);
        }
        // Painted last so that the dragged line lies over the others. It follows the mouse by
        // pixels, while the order of the lines changes only at the drop.
        if (picks_.dragging()) {
            const int y =
                allPicksDraggedTop(picks_.dragLine(), top(), lineHeight, dragStartY_, dragY_);
            painter.fillRect(0, y, viewport()->width(), lineHeight, Qt::black);
            painter.setPen(Qt::white);
            drawLine(painter, picks_.text(picks_.dragLine()), y);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const int y = int(event->position().y());
        if (event->button() == Qt::LeftButton) {
            // The press grabs the mouse for this list until the button is let go.
            if (picks_.beginDrag(lineAt(y), port_))
                dragStartY_ = dragY_ = y;
            viewport()->update();
        } else if (event->button() == Qt::RightButton && !picks_.dragging()) {
            // Not reached during a drag, because gathering identical picks could reorder the lines
            // under the one being moved.
            picks_.checkIdenticalPicks(lineAt(y), port_);
            linesChanged();
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!picks_.dragging())
            return;
        dragY_ = int(event->position().y());
        viewport()->update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Letting go of another button leaves a drag running; only the left one ends it.
        if (event->button() != Qt::LeftButton || !picks_.dragging())
            return;
        picks_.drop(lineAt(int(event->position().y())), port_);
        linesChanged();
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        // The menu key does for the selected line what the right button does.
        if (event->reason() == QContextMenuEvent::Keyboard && picks_.selected()) {
            picks_.checkIdenticalPicks(*picks_.selected(), port_);
            linesChanged();
        }
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool control = event->modifiers() & Qt::ControlModifier;
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int step = event->key() == Qt::Key_Up ? -1 : 1;
            if (control)
                picks_.moveSelectedLine(step, port_);
            else
                picks_.stepSelection(step);
            break;
        }
        case Qt::Key_PageUp:
            // A page is the number of whole lines shown, the same distance as the scroll bar's
            // page step.
            picks_.stepSelection(-rows());
            break;
        case Qt::Key_PageDown:
            picks_.stepSelection(rows());
            break;
        case Qt::Key_Home:
            picks_.select(picks_.firstPlayerLine());
            break;
        case Qt::Key_End:
            picks_.select(picks_.count() - 1);
            break;
        default:
            // An ignored key event goes on to the parent widgets, which is how Escape reaches the
            // window's own handler and closes it while the list has the focus.
            event->ignore();
            return;
        }
        linesChanged();
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        // A new height changes rows(), and with it the scroll range and the page step, so both are
        // worked out again and the selected line is kept in view.
        linesChanged();
    }
    // The lines are painted from the scroll bar's value and no pixels are moved, so each scroll
    // needs a full repaint.
    void scrollContentsBy(int, int) override { viewport()->update(); }
    // The dotted frame is drawn only with the focus, so gaining or losing it has to repaint.
    void focusInEvent(QFocusEvent* event) override {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QAbstractScrollArea::focusOutEvent(event);
        viewport()->update();
    }

private:
    int top() const { return verticalScrollBar()->value(); }
    int lineAt(int y) const { return allPicksLineAt(y, metrics_.lineHeight, top()); }

    void drawLine(QPainter& painter, const std::string& text, int y) {
        const int margin = allPicksLeftMargin(metrics_.averageCharWidth);
        // Here y is the top of the line, but drawText wants the baseline, so the ascent is added:
        // with lines of 16 and an ascent of 12, row 2 starts at 32 and its text sits on 44.
        for (const print::TabbedPiece& piece : allPicksPieces(text, metrics_))
            painter.drawText(margin + piece.x, y + ascent_, ui::toQString(piece.text));
    }

    AllPicks& picks_;
    UserPort& port_;
    QFont font_;
    AllPicksFont metrics_;
    int ascent_ = 0;
    int dragStartY_ = 0;
    int dragY_ = 0;
};

AllPicksWindow::AllPicksWindow(QWidget* owner, const Pool& pool, UserPort& port, int week)
    : ui::Window(owner, allPicksTitle(week)), picks_(pool, week), port_(port),
      list_(new PicksList(picks_, port, client())) {
    setObjectName(QStringLiteral("PicksWind"));
    // A captioned pop-up with system menu and sizing frame; it scrolls instead of
    // growing, so it has no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QMenu* file = addMenu("&File");
    addMenuItem(file, all_picks_menu::ResortList, "&Resort List");
    addMenuSeparator(file);
    addMenuItem(file, all_picks_menu::Exit, "E&xit");
    addMenuBarCommand(all_picks_menu::Help, "&Help!");
    ui::passWindowTo(*this, owner);
    // Comes after the window flags and the menu, since the size depends on the frame margins and
    // the menu bar's height.
    fitToLines();
    list_->setFocus();
}

QWidget* AllPicksWindow::list() const {
    return list_->viewport();
}

int AllPicksWindow::rowsShown() const {
    return list_->rows();
}

void AllPicksWindow::fitToLines() {
    const AllPicksFont& font = list_->metrics();
    const AllPicksSize wanted = allPicksWantedSize(picks_, font);
    const int menu = menuBar()->sizeHint().height();
    // The owner's screen is used, so that the window opens where the dialog is; without an owner
    // it is the primary one.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        resize(wanted.width, menu + wanted.rows * font.lineHeight);
        return;
    }
    const QRect area = screen->availableGeometry();
    const Rect available = ui::fromQRect(area);
    const ui::FrameMargins frame = ui::frameMarginsOf(*this);
    // On a screen too short for every row the list shows fewer and scrolls the rest.
    const Rect room =
        ui::placeWithin(available, wanted.width, menu + wanted.rows * font.lineHeight, frame);
    // The first placing only finds how much height there is. The height is then cut to whole rows
    // and placed again: a menu of 20 and 42 rows of 16 make 692.
    const int rows = allPicksRowsFitting(wanted.rows, room.height() - menu, font.lineHeight);
    const Rect placed =
        ui::placeWithin(available, room.width(), menu + rows * font.lineHeight, frame);
    setGeometry(placed.left, placed.top, placed.width(), placed.height());
}

void AllPicksWindow::clientResized() {
    // Resizing the list runs its resizeEvent, which brings the scroll range up to date.
    list_->setGeometry(client()->rect());
}

void AllPicksWindow::command(int id) {
    switch (id) {
    case all_picks_menu::ResortList:
        // The number and order of the lines may differ after a rebuild, so the list must be told
        // before it is used again.
        picks_.rebuild();
        list_->linesChanged();
        break;
    case all_picks_menu::Exit:
        close();
        break;
    case all_picks_menu::Help:
        showHelpTopic(port_, AllPicksHelpTopic);
        break;
    default:
        break;
    }
}

void AllPicksWindow::keyPressEvent(QKeyEvent* event) {
    // Only Escape without modifiers closes; every other key goes to the base window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        ui::Window::keyPressEvent(event);
}

void openAllPicksWindow(QWidget* owner, const Pool& pool, UserPort& port, int week) {
    // Windows opened from an earlier run of the dialog would be blocked by this one.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The cast gives null for top-level widgets of other kinds, which are passed over.
        if (auto* open = qobject_cast<AllPicksWindow*>(widget))
            ui::passWindowTo(*open, owner);
    }
    auto* window = new AllPicksWindow(owner, pool, port, week);
    // Nobody keeps the pointer, so closing must also delete the window; several of them can be
    // open at once.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace varno::entry
