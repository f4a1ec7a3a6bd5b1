// SPDX-License-Identifier: MIT
#include "print/pick_sheet_printout.h"

#include <algorithm>

#include "core/format_text.h"
#include "core/game_record.h"
#include "core/last_game.h"
#include "core/league.h"
#include "core/pool.h"
#include "core/spread_text.h"
#include "print/text_wrap.h"

namespace varno::print {

namespace {

// Lays out and draws the pick sheet in two steps. getDialogInfo first decides how many pages there
// are and cuts the standings into pieces; printSheetPage then draws the games page or a standings
// page from that result. block_, pieces_ and pageCount_ carry the layout between the steps, so
// printing relies on getDialogInfo having run. Both steps take their rectangles from the same area
// helpers, which keeps the size a piece was cut for equal to the room it is drawn in.
constexpr const char* GamesBanner = "<< THIS WEEK'S GAMES >>";
constexpr const char* MoreBanner = "<< THIS WEEK'S GAMES -- Page %d >>";
constexpr const char* SpreadHeading = "VISITORS pts  HOME  (favorites in CAPS)";
constexpr const char* PlainHeading = "VISITORS v.   HOME";
constexpr const char* WelcomeLine = "<< WELCOME TO THE POOL! >>";
constexpr const char* StandingsOverLine = "<< POOL STANDINGS ON PAGE 2 >>";
constexpr const char* NameLine = "NAME:___________________________";
// A last game not known to kick off on a Monday (the NFL's last week) is no Monday-night
// game: the label names it for what it is, in as many columns.
constexpr LastGameText LastGameLabel{"MON. NITE:", "LAST GAME:"};

// Columns of page 1.
constexpr int GameColumn = 23;
// Added to GameColumn these put the visitor at column 28, the spread or "v." at 35 and the home
// team at 41.
constexpr int GameStops[3] = {5, 12, 18}; // from the game column
constexpr int HeadingColumn = 26;
constexpr int RightColumn = 52;
constexpr int MondayLabelColumn = 12;
constexpr int BoxRightColumn = 62;

} // namespace

std::string pickSheetGameLine(const GameRecord& game, int number, bool pointSpreadOn) {
    const League& league = game.league();
    std::string visitor(league.teamText(game.visitor()));
    std::string home(league.teamText(game.home()));
    std::string middle = "v.";
    if (pointSpreadOn) {
        const SpreadSides sides = spreadSides(game);
        // Without a favourite both names keep their capitals; otherwise only the underdog's copy
        // is replaced, so a home underdog leaves the visitor untouched.
        if (sides.favourite == NoTeam) {
            middle = "even";
        } else {
            middle = spreadPointsText(sides.points);
            (sides.underdog == game.home() ? home : visitor) = league.lowerTeamText(sides.underdog);
        }
    }
    // The width of 2 pads game 7 to " 7", so one- and two-digit numbers end in the same column.
    return formatText("%2ld\t%s\t%s\t%s", long(number), visitor.c_str(), middle.c_str(),
                      home.c_str());
}

std::vector<std::string> dueDateLines(const std::string& dueDate, int columns) {
    return wrapAtBlanks("PICKS ARE DUE BY " + dueDate, columns);
}

// pool and port are kept as references and must outlive the printout. The standings are not built
// here but in getDialogInfo.
PickSheetPrintout::PickSheetPrintout(Pool& pool, UserPort& port, const SheetRequest& request,
                                     std::string dueDate, std::string dueTime)
    : SheetPrintout(PickSheetTitle, request.week, request.message, request.noStandings,
                    poolYearText(pool)),
      pool_(pool), port_(port), dueDate_(std::move(dueDate)), dueTime_(std::move(dueTime)) {}

bool PickSheetPrintout::standingsWanted() const {
    return week() > 1 && !noStandings();
}

// A pool without a players file counts as 0 records. Exactly 45 records still share page 1; 46
// move the standings to page 2.
bool PickSheetPrintout::standingsOnOwnPage() const {
    const int records = pool_.players ? int(pool_.players->count()) : 0;
    return standingsWanted() && records > PickSheetPageOneRecords;
}

// Starts again from empty pieces and a fresh page count, so a repeated call does not add pages
// twice.
DialogInfo PickSheetPrintout::getDialogInfo() {
    pieces_.clear();
    pageCount_ = standingsOnOwnPage() ? 2 : 1;
    if (standingsWanted()) {
        // The service prepares a printout again for the preview: the standings stay.
        if (!block_)
            block_ = standingsBlockText(pool_, port_, week(), StandingsVariant::Weekly);
        const Rect area = pickSheetArea();
        const Rect first = standingsOnOwnPage() ? continuedBlockArea(area) : blockArea(area);
        const Rect more = continuedBlockArea(area);
        // Only the first piece is measured against page 1's room; for a large pool both heights
        // are the same, since its block starts on page 2.
        pieces_ = splitStandingsBlock(*block_, linesBetween(first.top, first.bottom, L()),
                                      linesBetween(more.top, more.bottom, L()));
        // The starting count already covers the first piece's page. Three pieces make 1 + 2 = 3
        // pages, or 2 + 2 = 4 for a large pool.
        pageCount_ += int(pieces_.size()) - 1;
    }
    return {true, pageCount_};
}

void PickSheetPrintout::printSheetPage(int page, const Rect&) {
    if (page > pageCount_)
        return;
    const Rect area = pickSheetArea();
    if (page == 1)
        printGamesPage(area);
    else
        printStandingsPage(page, area);
    hasNextPage_ = page < pageCount_;
}

// The last game stands 2 * (games - 1) lines below y0 and the rule one further; under 14 games it
// drops one more. So 16 games give 31 * L() and 13 give 25 + 1 = 26 * L().
int PickSheetPrintout::doubleRuleY(const Rect& area) const {
    const int games = pool_.schedule.gamesPerWeek(week());
    const int y0 = area.top + 5 * L();
    return y0 + (2 * games - 1) * L() + (games < 14 ? L() : 0);
}

Rect PickSheetPrintout::lowerArea(const Rect& area) const {
    return {area.left, doubleRuleY(area) + L(), area.right, area.bottom};
}

Rect PickSheetPrintout::blockArea(const Rect& area) const {
    // The block keeps clear of the tiebreaker box, which a short week's rule leaves
    // beside the lower area, and stops above the name line and the bottom message.
    const int boxBottom = area.top + 25 * L();
    Rect block = lowerArea(area);
    // Matters below ten games: with 8 the rule is at 21 * L() from the top and the lower area at
    // 22, but the block waits until 26.
    block.top = std::max(block.top, boxBottom + L());
    block.bottom = area.bottom - 3 * L();
    return block;
}

// Used for cutting the pieces as well as drawing them; the 4 * L() at the top are left to the page
// banner.
Rect PickSheetPrintout::continuedBlockArea(const Rect& area) const {
    return {area.left, area.top + 4 * L(), area.right, area.bottom};
}

void PickSheetPrintout::printGamesPage(const Rect& area) {
    PrintDevice& out = device();
    const bool spreadsOn = pool_.config.pointSpreadOn;
    PageBanner(area, GamesBanner);
    const int headingY = area.top + 3 * L();
    out.drawText(2 * C(), headingY, "Circle your picks:");
    // Switched off again right after the heading, or the text that follows would be underlined
    // too.
    setUnderline(true);
    out.drawText(HeadingColumn * C(), headingY, spreadsOn ? SpreadHeading : PlainHeading);
    setUnderline(false);

    const League& league = pool_.schedule.league();
    // The clamp keeps the slot index i - 1 within the league's slots for the week.
    const int games = std::clamp(pool_.schedule.gamesPerWeek(week()), 0, league.slotsPerWeek);
    const int y0 = area.top + 5 * L();
    const int x = GameColumn * C();
    const std::vector<int> stops = {GameStops[0] * C(), GameStops[1] * C(), GameStops[2] * C()};
    int dueLines = 1;
    for (int i = 1; i <= games; ++i) {
        // Games take every second line; the free line between them gives a long due date room to
        // go on.
        const int lineY = y0 + 2 * (i - 1) * L();
        int rightY = lineY;
        const GameRecord& game = pool_.schedule.game(week(), i - 1);
        out.drawTabbedText(x, lineY, pickSheetGameLine(game, i, spreadsOn), stops, x);
        std::string right;
        switch (i) {
        case 2: {
            // A date too long for the column goes on in the free lines below.
            const auto due = dueDateLines(dueDate_, (area.right - RightColumn * C()) / C());
            right = due.front();
            for (std::size_t line = 1; line < due.size(); ++line)
                out.drawText(RightColumn * C(), lineY + int(line) * L(), due[line]);
            dueLines = int(due.size());
            break;
        }
        case 3:
            // The time keeps game 3's line unless the date has filled it.
            right = dueTime_;
            // Game 3 is two lines below game 2, so a due date of one or two lines leaves the time
            // in place, while three lines push it down by one. dueLines is set in the pass for
            // game 2, before this one.
            rightY += std::max(0, dueLines - 2) * L();
            break;
        // Games 6 and 7 stand at y0 + 10 and y0 + 12 lines, so these labels lead down to the
        // matchup at 14 and the box from 15 to 20.
        case 6:
            right = "TIEBREAKER:";
            break;
        case 7:
            right = "TOTAL POINTS";
            break;
        default:
            break;
        }
        if (!right.empty())
            out.drawText(RightColumn * C(), rightY, right);
    }
    // A week without games has no Monday-night game to name.
    if (const GameRecord* monday = pool_.schedule.lastGame(week()); monday && games > 0) {
        // Ten characters from column 12 end before the game number at column 23, on the last
        // game's own line.
        out.drawText(MondayLabelColumn * C(), y0 + 2 * (games - 1) * L(),
                     LastGameLabel.of(isMondayGame(*monday)));
        out.drawText(RightColumn * C(), y0 + 14 * L(),
                     formatText("%s v. %s", std::string(league.teamText(monday->visitor())).c_str(),
                                std::string(league.teamText(monday->home())).c_str()));
    }
    // The lower edge, y0 + 20 * L(), is the boxBottom that blockArea works out as area.top + 25 *
    // L(); the two must move together.
    out.drawRectangle({RightColumn * C(), y0 + 15 * L(), BoxRightColumn * C(), y0 + 20 * L()});
    const int rule = doubleRuleY(area);
    for (int y : {rule, rule + 4}) {
        out.moveTo(area.left, y);
        out.lineTo(area.right, y);
    }

    const Rect lower = lowerArea(area);
    const TextBox centred{HAlign::Center, VAlign::Center};
    // In a later week with the standings turned off neither branch runs, and only the name line
    // and the bottom message fill the lower area.
    if (week() == 1) {
        out.drawTextInRect(lower, WelcomeLine, centred);
    } else if (standingsWanted()) {
        // A block that cannot start on this page is announced like a large pool's.
        const bool noRoomHere = pieces_.front().count == 0 && !pieces_.front().last;
        if (standingsOnOwnPage() || noRoomHere)
            out.drawTextInRect(lower, StandingsOverLine, centred);
        else
            drawStandingsBlock(*this, blockArea(area), *block_, pieces_.front());
    }
    out.drawTextInRect({lower.left, lower.top, area.right, area.bottom - 2 * L()}, NameLine,
                       {HAlign::Right, VAlign::Bottom});
    SheetBottomMessage(lower);
}

void PickSheetPrintout::printStandingsPage(int page, const Rect& area) {
    PageBanner(area, formatText(MoreBanner, page));
    // The pieces after page 1's: a large pool's block starts on page 2.
    const std::size_t piece = std::size_t(page - (standingsOnOwnPage() ? 2 : 1));
    if (piece < pieces_.size())
        drawStandingsBlock(*this, continuedBlockArea(area), *block_, pieces_[piece]);
}

} // namespace varno::print
