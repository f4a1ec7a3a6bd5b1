// SPDX-License-Identifier: MIT
#include "nfl/qt/monday_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyle>

#include "nfl/monday_layout.h"
#include "print/line_list_printout.h"
#include "ui/geometry.h"
#include "ui/text_codec.h"

namespace varno::nfl {

namespace {

// Shows a projection of Monday's possibilities as two or three read-only lists with headings
// painted around them. openMondayWindow makes the projection and builds a window only if it was
// not refused; the constructor then fills the lists from it. Both clientResized and paint compute
// the same MondayLayout afresh from the current client size, so the lists and the painted text
// stay in step without any stored positions. The every-player section is optional, and each step
// that touches it tests for it first.
void fillList(QListWidget* list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        list->addItem(ui::toQString(line));
    // Only read: nothing in it is chosen, and without the focus no row is marked current.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
}

} // namespace

MondayWindow::MondayWindow(QWidget* parent, std::string_view caption,
                           MondayPossibilities possibilities, UserPort& port)
    : UtilityWindow(parent, caption, port, MondayHelpTopic),
      possibilities_(std::move(possibilities)), printLines_(possibilities_.printLines()) {
    setObjectName(QStringLiteral("MondayWindow"));
    fillList(addList(monday_ids::VisitorList), columnLines(possibilities_.visitor));
    fillList(addList(monday_ids::HomeList), columnLines(possibilities_.home));
    // The third list is created only when there is a section for it; clientResized relies on that
    // and looks the control up before placing it.
    if (possibilities_.everybody)
        fillList(addList(monday_ids::EverybodyList), columnLines(*possibilities_.everybody));
    clientResized();
}

MondayLayout MondayWindow::layout() const {
    // The strip is one caption-bar height, and never less than a line of text.
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // With a caption of 20 and a font height of 18 the strip is 22, as the text needs 18 + 4.
    const int strip = std::max(caption, fontMetrics().height() + 4);
    // Zero rows tell the layout that there is no every-player section.
    const int everybodyRows =
        possibilities_.everybody ? int(columnLines(*possibilities_.everybody).size()) : 0;
    return layOutMonday(client()->width(), client()->height(), strip, fontMetrics().height(),
                        !possibilities_.openGame.empty(), everybodyRows);
}

void MondayWindow::clientResized() {
    QWidget* left = control(monday_ids::VisitorList);
    if (left == nullptr)
        return;
    const MondayLayout layout = this->layout();
    left->setGeometry(ui::toQRect(layout.left));
    control(monday_ids::HomeList)->setGeometry(ui::toQRect(layout.right));
    if (QWidget* everybody = control(monday_ids::EverybodyList))
        everybody->setGeometry(ui::toQRect(layout.everybody));
    client()->update();
}

void MondayWindow::paint(QPainter& painter) {
    const MondayLayout layout = this->layout();
    painter.setPen(palette().color(QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Moves only the left edge of the area by x, so the text starts at x within it and may run to
    // the area's right edge.
    auto text = [&](const Rect& area, int x, const std::string& line) {
        painter.drawText(ui::toQRect(area).adjusted(x, 0, 0, 0), flags, ui::toQString(line));
    };
    Rect left = layout.headings, right = layout.headings;
    // The two headings share one strip and meet 4 pixels before the right one's text. With
    // rightHeadingX at 300 they meet at 296, and the inset of 4 below brings the text back to 300.
    left.right = right.left = layout.rightHeadingX - 4;
    text(left, layout.leftHeadingX, possibilities_.visitor.heading);
    text(right, 4, possibilities_.home.heading);
    if (!possibilities_.openGame.empty())
        text(layout.note, layout.leftHeadingX, possibilities_.openGame);
    if (possibilities_.everybody)
        text(layout.everybodyHeading, layout.leftHeadingX, possibilities_.everybody->heading);
}

void MondayWindow::print() {
    print::LineListPrintout printout(MondayPrintTitle, printLines_);
    port_.print(printout);
}

MondayWindow* openMondayWindow(QWidget* parent, const Pool& pool, UserPort& port, int week,
                               std::string_view caption) {
    // A pool without players opens nothing and gives no message, unlike a refusal further down.
    if (!pool.players)
        return nullptr;
    MondayPossibilities possibilities = MondayPossibilities::project(
        pool.schedule, *pool.players, week, ScoringRules::fromConfig(pool.config));
    // The refusal is tested before the possibilities are moved into the window. Callers get a null
    // pointer in this case too.
    if (possibilities.refusal) {
        port.say(*possibilities.refusal, MessageIcon::Stop, MessageButtons::Ok, true);
        return nullptr;
    }
    auto* window = new MondayWindow(parent, caption, std::move(possibilities), port);
    window->showOverParentScreen();
    return window;
}

} // namespace varno::nfl
