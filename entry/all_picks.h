// SPDX-License-Identifier: MIT
#pragma once
// PicksWind's lines and what the user does to them, apart from the window: every
// player's stored picks of one week as one line each, the consensus player's on top,
// the colour of each line, moving a line (mouse drag or keyboard) and gathering the
// players with identical picks. The lines are only a display: nothing here changes a
// player's picks.
#include <optional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/pool.h"
#include "core/user_port.h"

namespace varno::entry {

inline constexpr const char* AllPicksTitleFormat = "VARNO: Players' Picks for Week %d";
inline constexpr int AllPicksHelpTopic = 25;

// SORT_MENU: "&File" with "&Resort List", separator, "E&xit"; "&Help!".
namespace all_picks_menu {
inline constexpr int ResortList = 24320;
inline constexpr int Exit = 24340;
inline constexpr int Help = 900;
} // namespace all_picks_menu

inline constexpr const char* IdenticalPicksCaption = "Identical Picks";
inline constexpr const char* NoIdenticalPicksText = "No other Player has same picks.";
inline constexpr const char* OneIdenticalPicksText =
    "One other Player has same picks,\r\nThe two will be placed at the top of the list.";
inline constexpr const char* SomeIdenticalPicksFormat =
    "%d other Players have same picks.\r\nAll will be placed at the top of the list.";

inline constexpr Rgb ConsensusLineColour{128, 0, 0};
inline constexpr Rgb GroupLineColour{0, 0, 128};
inline constexpr Rgb OddLineColour{0, 128, 0};
inline constexpr Rgb EvenLineColour{0, 0, 0};

std::string allPicksTitle(int week);

// One player's line: the pool name, the pick of each game of the week (an abbreviation,
// "TIE" for the consensus player's split votes, empty for none) and the tiebreaker
// ("%2d", or "--*" for none), tab-separated in `text`.
struct PicksLine {
    std::string poolName;
    std::vector<std::string> picks;
    std::string tiebreaker;
    bool consensus = false;
    std::string text;
    // One of the shown identical-picks group: the blue goes with the line when it moves.
    bool grouped = false;
};

// The week's lines in their built order: the consensus player's first, the others by
// their whole text in byte order (which is pool-name order). No players gives no lines.
std::vector<PicksLine> buildPicksLines(const PlayerList* players, const PoolSchedule& schedule,
                                       int week);

// The question of the identical-picks check for m identical lines.
Message identicalPicksQuestion(int identical);

class AllPicks {
public:
    // Builds the lines from the pool's players as they are now. The pool must outlive
    // this; its players list is read afresh at every rebuild, as it may be replaced.
    AllPicks(const Pool& pool, int week);

    int week() const { return week_; }
    int count() const { return int(lines_.size()); }
    const PicksLine& line(int index) const { return lines_[std::size_t(index)]; }
    const std::string& text(int index) const { return line(index).text; }
    // Line 0 is the consensus player's when the players hold one; it stays on top.
    bool hasConsensusLine() const { return !lines_.empty() && lines_.front().consensus; }
    // The first line that can be moved or checked.
    int firstPlayerLine() const { return hasConsensusLine() ? 1 : 0; }
    bool isPlayerLine(int index) const { return index >= firstPlayerLine() && index < count(); }

    Rgb colour(int index) const;
    // The number of players gathered with the checked one; 0 when no group is shown.
    int groupSize() const { return identical_; }

    // "&Resort List": the lines built again from the stored picks, the group forgotten.
    void rebuild();

    // Left button down on a line: the drag starts on a player line, beeps otherwise.
    bool beginDrag(int index, UserPort& port);
    bool dragging() const { return dragFrom_.has_value(); }
    int dragLine() const { return dragFrom_.value_or(-1); }
    // Left button up on a line: the dragged line is moved to it when it is another player
    // line. A drop on itself or below the lines beeps, one above the players does not.
    void drop(int index, UserPort& port);

    // Keyboard: the selected line (a player line), moved by arrows, moved with its line
    // by Ctrl+arrows; a move past the players beeps.
    std::optional<int> selected() const { return selected_; }
    void select(int index);
    void stepSelection(int steps);
    void moveSelectedLine(int steps, UserPort& port);

    // Right button on a line (ignored while dragging or off the player lines): asks how
    // many other players have the same picks and, on OK, gathers them below the top.
    void checkIdenticalPicks(int index, UserPort& port);

private:
    void moveLine(int from, int to);

    const Pool& pool_;
    int week_;
    std::vector<PicksLine> lines_;
    int identical_ = 0;
    std::optional<int> dragFrom_;
    std::optional<int> selected_;
};

} // namespace varno::entry
