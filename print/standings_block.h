// SPDX-License-Identifier: MIT
#pragma once
// The pool standings of the previous week as both weekly sheets print them: a centred
// title, two heading lines, the ranked lines in three newspaper columns, and (weekly)
// the winner line or lines and the consensus line.
//
// A block that does not fit the room left on its page continues on further pages, each
// piece with the title and headings again and its own share of lines in newspaper
// order, so nothing is drawn below the paper's edge. A block that fits is laid out
// exactly as it would be on one page.
#include <string>
#include <vector>

#include "core/rect.h"

namespace varno {
struct Pool;
class UserPort;
} // namespace varno

namespace varno::print {

class SheetPrintout;

enum class StandingsVariant { Weekly, Season };

// The texts of one block, built afresh from the standings for each sheet.
struct StandingsBlockText {
    std::string title;
    std::vector<std::string> lines; // the display lines, sorted by their bytes
    // Weekly: one, or two for a broken message, each broken again where it is longer
    // than the page is wide.
    std::vector<std::string> winnerLines;
    std::string consensusLine; // starts with "Consensus "
    // Lines of the block after its ranked lines: the winner lines and the consensus line.
    int trailerLines() const { return int(winnerLines.size()) + 1; }
};

// The block of the standings of week sheetWeek - 1 (2..18 for sheetWeek). Scores the
// pool's players as the standings windows do; a pool whose players could not be read
// ranks nobody.
StandingsBlockText standingsBlockText(Pool& pool, UserPort& port, int sheetWeek,
                                      StandingsVariant variant);

// The title, the winner lines and the consensus line from the standings' own texts.
std::string standingsBlockTitle(StandingsVariant variant, int week, bool weekComplete);
std::vector<std::string> winnerBlockLines(const std::string& winnerMessage);
std::string weeklyConsensusLine(const std::string& consensusMessage);
std::string seasonConsensusLine(const std::string& consensusMessage);

// Lines before the ranked lines: the title, an empty line and the two heading lines.
inline constexpr int BlockHeadLines = 4;

// One page's share of a block: ranked lines [first, first + count) and, on the last
// piece, the trailer.
struct BlockPiece {
    int first = 0;
    int count = 0;
    bool last = false;
    bool operator==(const BlockPiece&) const = default;
};

// Cuts the block into pieces: the first in an area of firstAreaLines lines, each further
// one in continuedAreaLines. The whole block in the first area when it fits; otherwise
// each piece takes three columns of as many rows as its area holds. A first area too
// small for the headings and one row gets an empty piece (nothing is drawn there). A
// continued area too small for anything still takes one row, so the split ends.
std::vector<BlockPiece> splitStandingsBlock(const StandingsBlockText& block, int firstAreaLines,
                                            int continuedAreaLines);

// Whole lines of height L between top and bottom.
inline int linesBetween(int top, int bottom, int L) {
    return L > 0 && bottom > top ? (bottom - top) / L : 0;
}

// Draws one piece at the top of `area` (its left edge is column 2 of the sheet) and
// returns the y of its last line: the consensus line on the last piece.
int drawStandingsBlock(SheetPrintout& sheet, const Rect& area, const StandingsBlockText& block,
                       const BlockPiece& piece);

} // namespace varno::print
