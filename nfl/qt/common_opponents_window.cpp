// SPDX-License-Identifier: MIT
#include "nfl/qt/common_opponents_window.h"

#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "print/line_list_printout.h"
#include "ui/geometry.h"
#include "ui/help_placement.h"
#include "ui/modeless_owner.h"
#include "ui/screen_metrics.h"
#include "ui/tab_stop_delegate.h"
#include "ui/text_codec.h"

namespace varno::nfl {

// Turns one search for shared opponents into a window with a painted heading over a list in the
// fixed font. openCommonOpponentsWindow runs the search and sizes the window; the constructor
// moves the result into found_, which then feeds the list's rows, the printout and the wanted
// size. The heading is not a child widget: clientResized leaves a strip for it above the list, and
// paint draws it there. Both take the strip's height from headingHeight, so they have to keep
// agreeing on it.
CommonOpponentsWindow::CommonOpponentsWindow(QWidget* parent, std::string_view caption,
                                             CommonOpponents found, UserPort& port)
    : UtilityWindow(parent, caption, port, CommonOpponentsHelpTopic), found_(std::move(found)),
      printLines_(found_.printLines()), font_(ui::fixedFont()) {
    setObjectName(QStringLiteral("BlankWindow"));
    const QFontMetrics fm(font_);
    // The measuring function holds its own copy of fm, because metrics_ outlives this constructor.
    // The same font is set on the list below, so widths measured here also hold for its rows.
    metrics_ = {fm.averageCharWidth(), fm.height(),
                [fm](std::string_view text) { return fm.horizontalAdvance(ui::toQString(text)); }};
    QListWidget* list = addList(common_opponents_ids::Listing, CommonOpponentsListStops);
    list->setFont(font_);
    // The lines fit the width the window is made for; a horizontal bar would only take
    // a row from them.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string& line : found_.listing)
        list->addItem(ui::toQString(line));
    // The row is chosen before clientResized runs, which scrolls to the current item.
    list->setCurrentRow(int(found_.openingLine()));
    list->setFocus();
    clientResized();
}

QListWidget* CommonOpponentsWindow::list() const {
    return controlAs<QListWidget>(common_opponents_ids::Listing);
}

int CommonOpponentsWindow::headingHeight() const {
    // sizeHintForRow gives -1 for a list with no rows; the font's line height then takes its
    // place.
    return std::max(list()->sizeHintForRow(0), metrics_.lineHeight);
}

QSize CommonOpponentsWindow::wantedSize() const {
    const ui::ScreenMetrics screen = ui::measureScreen();
    const WindowSize size =
        commonOpponentsWindowSize(int(found_.listing.size()), metrics_.averageCharWidth,
                                  screen.scrollBarWidth, screen.captionHeight, headingHeight());
    return {size.width, size.height};
}

int CommonOpponentsWindow::listTextX() const {
    // Where the list's delegate draws an item's text.
    QListWidget* list = this->list();
    // The text offset is in the viewport's coordinates, while the heading is painted in the client
    // area's, hence the mapping.
    return list->viewport()->mapTo(client(), QPoint(ui::itemTextLeft(*list), 0)).x();
}

void CommonOpponentsWindow::clientResized() {
    QListWidget* list = this->list();
    if (list == nullptr)
        return;
    const int heading = headingHeight();
    // A client area lower than the heading gives the list height 0: with a heading of 16 and a
    // client of 10, not -6.
    list->setGeometry(0, heading, client()->width(), std::max(0, client()->height() - heading));
    // The end of the listing in view, and with it the chosen line just above it.
    if (list->count() > 0)
        list->scrollToItem(list->item(list->count() - 1));
    if (list->currentItem() != nullptr)
        list->scrollToItem(list->currentItem());
    // The heading is painted on the client area, so moving the list alone would not redraw it.
    client()->update();
}

void CommonOpponentsWindow::paint(QPainter& painter) {
    painter.setFont(font_);
    painter.setPen(palette().color(QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const PlacedPiece& piece : commonOpponentsHeadingText(listTextX(), metrics_))
        painter.drawText(QRect(piece.x, 0, client()->width() - piece.x, headingHeight()), flags,
                         ui::toQString(piece.text));
}

void CommonOpponentsWindow::print() {
    print::LineListPrintout printout(CommonOpponentsPrintTitle, printLines_);
    port_.print(printout);
}

CommonOpponentsWindow* openCommonOpponentsWindow(QWidget* parent, const PoolSchedule& schedule,
                                                 UserPort& port, TeamId first, TeamId second,
                                                 std::string_view caption) {
    QWidget* owner = ui::modelessOwner(parent);
    auto* window = new CommonOpponentsWindow(owner, caption,
                                             CommonOpponents::find(schedule, first, second), port);
    ui::passWindowTo(*window, owner);
    const QSize outer = window->wantedSize();
    const ui::FrameMargins frame = ui::frameMarginsOf(*window);
    // wantedSize counts the frame, but resize and placeWithin are given the size inside it: 600
    // wide with 8 on either side leaves 584.
    const int width = outer.width() - frame.left - frame.right;
    const int height = outer.height() - frame.top - frame.bottom;
    // Without a parent, or with one that has no screen, the window's own screen is used.
    QScreen* screen = parent && parent->screen() ? parent->screen() : window->screen();
    if (screen != nullptr) {
        // Centred, and on a small screen no larger than fits on it.
        const QRect area = screen->availableGeometry();
        window->setGeometry(
            ui::toQRect(ui::placeWithin(ui::fromQRect(area), width, height, frame)));
    } else {
        window->resize(width, height);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace varno::nfl
