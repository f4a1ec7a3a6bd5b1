// SPDX-License-Identifier: MIT
#include "print/standings_block.h"

#include <algorithm>

#include "core/format_text.h"
#include "core/pool_standings.h"
#include "core/standings_text.h"
#include "print/sheet_printout.h"
#include "print/text_wrap.h"

namespace varno::print {

namespace {

// Turns the previous week's standings into text, cuts that text into page-sized pieces and draws
// one piece at a time on a sheet. standingsBlockText comes first: the split counts its ranked
// lines and trailer, and drawStandingsBlock needs both the block and one of the pieces. Splitting
// and drawing must agree on the layout, which is four head lines, then (count + 2) / 3 rows in
// three columns, then the trailer.
constexpr std::size_t WinnerSecondLineLimit = 85;
constexpr std::size_t BrokenConsensusLimit = 86;
constexpr std::size_t ConsensusLimit = 85;
constexpr const char* ConsensusPrefix = "Consensus ";
// The block's lines start at column 2 of a page 80 columns wide.
constexpr int BlockLineColumns = 78;

// The three newspaper columns: where each line starts and its tab stops.
struct BlockColumn {
    // Both are page columns, multiplied by C when drawn. The stops count from the page's left
    // edge, not from start.
    int start;
    int stops[3];
};
constexpr BlockColumn Columns[3] = {{2, {7, 13, 20}}, {28, {33, 39, 46}}, {53, {58, 64, 71}}};
constexpr int LastColumns[3] = {12, 38, 63};
constexpr int SeasonColumns[3] = {18, 44, 69};

std::vector<std::string> sortedLines(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

std::string standingsBlockTitle(StandingsVariant variant, int week, bool weekComplete) {
    std::string title =
        formatText(variant == StandingsVariant::Weekly ? "POOL STANDINGS FOR WEEK NO. %d"
                                                       : "POOL STANDINGS THRU WEEK NO. %d",
                   week);
    if (!weekComplete)
        title += " (Partial)";
    return title;
}

std::vector<std::string> winnerBlockLines(const std::string& winnerMessage) {
    const std::size_t cr = winnerMessage.find('\r');
    if (cr == std::string::npos)
        return {winnerMessage};
    // Skips the CR and the character after it. The min keeps substr from throwing when the CR ends
    // the message: "A\r" gives 2, hence an empty second line.
    const std::size_t after = std::min(cr + 2, winnerMessage.size());
    return {winnerMessage.substr(0, cr), winnerMessage.substr(after, WinnerSecondLineLimit)};
}

std::string weeklyConsensusLine(const std::string& consensusMessage) {
    const bool broken = consensusMessage.find("\r\n") != std::string::npos;
    // The limit covers the ten characters of the prefix too, so a broken message keeps 76
    // characters of its own and an unbroken one 75.
    return (ConsensusPrefix + consensusOnOneLine(consensusMessage))
        .substr(0, broken ? BrokenConsensusLimit : ConsensusLimit);
}

std::string seasonConsensusLine(const std::string& consensusMessage) {
    return ConsensusPrefix + consensusMessage;
}

StandingsBlockText standingsBlockText(Pool& pool, UserPort& port, int sheetWeek,
                                      StandingsVariant variant) {
    const int week = sheetWeek - 1;
    StandingsBlockText block;
    block.title = standingsBlockTitle(variant, week, pool.schedule.WeekComplete(week));
    if (variant == StandingsVariant::Weekly) {
        const auto standings = standingsOf<WeeklyStandings>(pool, week, port);
        block.lines = sortedLines(standings.lines);
        // A tie's list of names can be longer than the page is wide: it goes on in the
        // lines below instead of running off the paper.
        for (const std::string& line : winnerBlockLines(standings.winnerMessage))
            for (std::string& piece : wrapAtBlanks(line, BlockLineColumns))
                block.winnerLines.push_back(std::move(piece));
        block.consensusLine = weeklyConsensusLine(standings.consensusMessage);
    } else {
        const auto standings = standingsOf<SeasonStandings>(pool, week, port);
        block.lines = sortedLines(standings.lines);
        block.consensusLine = seasonConsensusLine(standings.consensusMessage);
    }
    return block;
}

std::vector<BlockPiece> splitStandingsBlock(const StandingsBlockText& block, int firstAreaLines,
                                            int continuedAreaLines) {
    const int total = int(block.lines.size());
    const int trailer = block.trailerLines();
    std::vector<BlockPiece> pieces;
    int first = 0;
    for (bool firstArea = true;; firstArea = false) {
        const int rows = (firstArea ? firstAreaLines : continuedAreaLines) - BlockHeadLines;
        const int remaining = total - first;
        // The rows are rounded up: 20 lines need 7, and with a trailer of 2 the piece fits only
        // where 9 lines remain below the headings.
        if ((remaining + 2) / 3 + trailer <= rows) {
            pieces.push_back({first, remaining, true});
            return pieces;
        }
        // With 20 lines, a trailer of 2 and a first area of 10 lines, rows is 6, so this piece
        // takes 18 and the next area gets the last 2 with the trailer.
        int take = std::min(remaining, 3 * std::max(rows, 0));
        // The winner and consensus lines never stand under the headings alone.
        if (take == remaining)
            take = remaining - 1;
        if (take <= 0 && !firstArea) {
            // Paper too small for even one row: finish here rather than never.
            pieces.push_back({first, remaining, true});
            return pieces;
        }
        // Only the first area gets here with nothing to take, and its empty piece moves the whole
        // block to the next area. Later areas take at least one line or return above, so the loop
        // ends.
        take = std::max(take, 0);
        pieces.push_back({first, take, false});
        first += take;
    }
}

int drawStandingsBlock(SheetPrintout& sheet, const Rect& area, const StandingsBlockText& block,
                       const BlockPiece& piece) {
    PrintDevice& device = sheet.device();
    const int L = sheet.L();
    const int C = sheet.C();
    device.drawTextInRect(area, block.title, {HAlign::Center, VAlign::Top});
    int y = area.top + 2 * L;
    for (int i = 0; i < 3; ++i) {
        device.drawText(LastColumns[i] * C, y, "LAST");
        device.drawText(SeasonColumns[i] * C, y, "SEASON");
    }
    y += L;
    // Replaces the sheet's selected font, so it must be switched off again before the ranked lines
    // or they would be underlined too.
    sheet.setUnderline(true);
    for (int i = 0; i < 3; ++i) {
        device.drawText(LastColumns[i] * C, y, "WEEK");
        device.drawText(SeasonColumns[i] * C, y, "TOTALS");
    }
    sheet.setUnderline(false);
    y += L;

    const int rows = (piece.count + 2) / 3;
    for (int r = 0; r < rows; ++r) {
        for (int column = 0; column < 3; ++column) {
            // Lines run down each column before going on to the next. With 7 lines there are 3
            // rows: the first shows 0, 3 and 6, the second 1 and 4, and index 7 is skipped as past
            // the end.
            const int index = r + column * rows;
            if (index >= piece.count)
                continue;
            const BlockColumn& at = Columns[column];
            device.drawTabbedText(at.start * C, y, block.lines[std::size_t(piece.first + index)],
                                  {at.stops[0] * C, at.stops[1] * C, at.stops[2] * C}, 0);
        }
        y += L;
    }
    if (!piece.last) {
        // The loop leaves y one line below the last row, so this steps back to the line last
        // drawn.
        sheet.y = y - L;
        return sheet.y;
    }
    // An empty winner line still takes up its height, which keeps the block as tall as
    // trailerLines counts it.
    for (std::size_t i = 0; i < block.winnerLines.size(); ++i) {
        if (i > 0)
            y += L;
        if (!block.winnerLines[i].empty())
            device.drawText(2 * C, y, block.winnerLines[i]);
    }
    // Season blocks have no winner lines, so their consensus line directly follows the ranked
    // rows.
    if (!block.winnerLines.empty())
        y += L;
    device.drawText(2 * C, y, block.consensusLine);
    sheet.y = y;
    return y;
}

} // namespace varno::print
