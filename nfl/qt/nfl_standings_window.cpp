// SPDX-License-Identifier: MIT
#include "nfl/qt/nfl_standings_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "print/line_list_printout.h"
#include "ui/colors.h"
#include "ui/geometry.h"
#include "ui/modeless_owner.h"
#include "ui/screen_metrics.h"
#include "ui/text_codec.h"

namespace varno::nfl {

namespace {

// Paints a league's divisions as panes next to each other, all from one computation of the
// standings. The DivStandWindow constructor makes the lists, turns them into text for the printout
// and for each pane, and keeps only the text, so reopening is what brings newer results in.
// clientResized shares the client area out among the panes, and each pane paints its own caption,
// text and border. The opening function puts the window over the screen before showing it and
// again once the event loop runs.
std::vector<std::string> teamLinesOf(const std::vector<TeamRecord>& list) {
    std::vector<std::string> lines;
    for (const TeamRecord& record : list)
        lines.push_back(divisionLine(record));
    return lines;
}

} // namespace

// The division is kept by reference, not copied, so it must outlive the pane. The team lines are
// the pane's own.
DivisionWindow::DivisionWindow(const Division& division, std::vector<std::string> teamLines,
                               QWidget* parent)
    : QWidget(parent), division_(division), teamLines_(std::move(teamLines)),
      font_(ui::fixedFont()) {
    setObjectName(QStringLiteral("DivisionWindow"));
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole pane
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const ui::FixedFontMetrics fixed = ui::measureFixedFont();
    const QFontMetrics fm(font_);
    metrics_ = {fixed.averageCharWidth, fixed.lineHeight,
                [fm](std::string_view text) { return fm.horizontalAdvance(ui::toQString(text)); }};
    // Kept for painting: it leads from the top of a line to its baseline.
    ascent_ = fm.ascent();
}

int DivisionWindow::captionHeight() const {
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return std::max(bar, fontMetrics().height() + 4);
}

std::vector<PlacedPiece> DivisionWindow::placedText() const {
    // The strip's height is taken off, so the placing works with the space left for text and its y
    // starts at 0 below the strip.
    return divisionPaneText(teamLines_, metrics_, height() - captionHeight());
}

void DivisionWindow::paintCaption(QPainter& painter) {
    // In the colours of an active window's title bar, which the panes always look like.
    const QRect strip(0, 0, width(), captionHeight());
    const QPalette& colours = palette();
    painter.fillRect(strip, colours.color(QPalette::Active, QPalette::Highlight));
    painter.setPen(colours.color(QPalette::Active, QPalette::HighlightedText));
    painter.setFont(font());
    painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine, ui::toQString(division_.title));
}

void DivisionWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintCaption(painter);
    const int top = captionHeight();
    // Text that does not fit is cut off at the pane's edges and cannot run up into the caption.
    painter.setClipRect(0, top, width(), height() - top);
    painter.setFont(font_);
    painter.setPen(ui::toQColor(division_.textColour));
    // drawText at a point expects the baseline, while piece.y is the line's top. With a strip of
    // 22, y 32 and an ascent of 12 the baseline is at 66.
    for (const PlacedPiece& piece : placedText())
        painter.drawText(piece.x, top + piece.y + ascent_, ui::toQString(piece.text));
    // A window's border, so that neighbouring panes and their captions stay apart.
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::Active, QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height. In a pane
    // 200 wide the right edge would fall on column 200, outside it; the adjustment brings it to
    // 199.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

DivStandWindow::DivStandWindow(QWidget* parent, std::string_view caption,
                               const PoolSchedule& schedule, UserPort& port)
    : UtilityWindow(parent, caption, port, NflStandingsHelpTopic) {
    // Worked out once: the panes and the printout show the standings of this moment.
    const DivisionLists lists = divisionLists(schedule);
    printLines_ = nflStandingsPrintLines(schedule.league(), lists);
    setObjectName(QStringLiteral("DivStandWindow"));
    QPalette black = client()->palette();
    black.setColor(QPalette::Window, Qt::black);
    client()->setPalette(black);
    const std::span<const Division> looks = divisionLooks(schedule.league());
    // Stops at the shorter of the two, so a list without a look, or a look without a list, gets no
    // pane. The client area owns the panes.
    for (std::size_t d = 0; d < lists.size() && d < looks.size(); ++d)
        panes_.push_back(new DivisionWindow(looks[d], teamLinesOf(lists[d]), client()));
    clientResized();
}

void DivStandWindow::clientResized() {
    const int count = int(panes_.size());
    for (int d = 0; d < count; ++d)
        panes_[std::size_t(d)]->setGeometry(
            ui::toQRect(divisionPane(d, client()->width(), client()->height(), count)));
}

void DivStandWindow::print() {
    print::LineListPrintout printout(NflStandingsPrintTitle, printLines_);
    port_.print(printout);
}

void DivStandWindow::cover(const QRect& area) {
    // A window's position is its frame's; its size is that of what the frame holds.
    const ui::FrameMargins frame = ui::frameMarginsOf(*this);
    move(area.topLeft());
    // An area of 1920 by 1080 with margins of 8 left, right and below and 31 above leaves 1904 by
    // 1041.
    resize(area.width() - frame.left - frame.right, area.height() - frame.top - frame.bottom);
}

DivStandWindow* openNflStandingsWindow(QWidget* parent, const PoolSchedule& schedule,
                                       UserPort& port, std::string_view caption) {
    QWidget* owner = ui::modelessOwner(parent);
    auto* window = new DivStandWindow(owner, caption, schedule, port);
    ui::passWindowTo(*window, owner);
    QScreen* screen = parent && parent->screen() ? parent->screen() : window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The later call from the timer uses this same area. The window is that timer's context
    // object, so the call is dropped if the window is destroyed first.
    if (screen != nullptr)
        window->cover(area);
    window->show();
    window->raise();
    window->activateWindow();
    // Until the window system framed it, its frame was a guess.
    if (screen != nullptr)
        QTimer::singleShot(0, window, [window, area] { window->cover(area); });
    return window;
}

} // namespace varno::nfl
