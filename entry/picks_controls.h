// SPDX-License-Identifier: MIT
#pragma once
// PICKS_DLG's control ids, caption and texts, shared by its rules and its controls.
#include <string>
#include <string_view>

#include "core/format_text.h"
#include "core/schedule.h"
#include "dialogs/command_ids.h"
#include "dialogs/dialog_ids.h"

namespace varno::entry {

namespace picks_ids {
inline constexpr int WeekNumber = 11;
inline constexpr int PlayerCount = 1234;
inline constexpr int Chooser = 235;
inline constexpr int PreviousPlayer = 15;
inline constexpr int NextPlayer = 16;
// Hidden buttons: only their accelerators Alt+- and Alt++ reach them.
inline constexpr int PreviousKey = 12;
inline constexpr int NextKey = 13;
inline constexpr int Tiebreaker = 236;
// The 16th game of a 16-game league (slot 15) has the pick box 1646 and the number label
// 1916 by the rules, but its team buttons are 1647 and 1648: the rule's 1631 and 1632
// are the pick boxes of games 1 and 2.
inline constexpr int FirstPickBox = 1631;        // 1631 + slot
inline constexpr int FirstVisitorButton = 1601;  // 1601 + 2 slot; home 1602 + 2 slot
inline constexpr int Game16VisitorButton = 1647; // home 1648
inline constexpr int FirstNumberLabel = 1911;    // labels of games 11..16
inline constexpr int AutoRead = 2101;
inline constexpr int ShowAllPicks = 234;
inline constexpr int ClearPicks = 1250;
inline constexpr int AssignDefault = 232;
// The two NFL utilities run the main window's own commands of the same ids.
inline constexpr int CommonOpponents = cmd::CommonOpponents;
inline constexpr int NflStandings = cmd::NflStandings;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
using dialog_ids::WeekDown;
using dialog_ids::WeekUp;
} // namespace picks_ids

// Slots count from 0, as the stored picks do.
inline int pickBoxId(int slot) {
    return picks_ids::FirstPickBox + slot;
}
inline int visitorButtonId(int slot) {
    return slot == MaxSlotsPerWeek - 1 ? picks_ids::Game16VisitorButton
                                       : picks_ids::FirstVisitorButton + 2 * slot;
}
inline int homeButtonId(int slot) {
    return visitorButtonId(slot) + 1;
}
// Which game and side a team button picks.
struct TeamButton {
    int slot = -1; // -1: no team button
    bool visitor = true;
};
inline TeamButton teamButtonOf(int id) {
    if (id == visitorButtonId(MaxSlotsPerWeek - 1) || id == homeButtonId(MaxSlotsPerWeek - 1))
        return {MaxSlotsPerWeek - 1, id == visitorButtonId(MaxSlotsPerWeek - 1)};
    if (id < visitorButtonId(0) || id > homeButtonId(MaxSlotsPerWeek - 2))
        return {};
    const int offset = id - picks_ids::FirstVisitorButton;
    return {offset / 2, offset % 2 == 0};
}
inline bool isTeamButton(int id) {
    return teamButtonOf(id).slot >= 0;
}

inline constexpr const char* PicksCaption = "VARNO: ENTER PICKS";
inline constexpr int PicksHelpTopic = 20;
inline constexpr int PickTextLength = 3;
inline constexpr int TiebreakerLength = 3;
inline constexpr const char* InvalidTiebreakerText = "Invalid Tiebreaker!\r\nValid range 0-99.";

inline std::string clearPicksQuestion(std::string_view poolName) {
    return formatText("Clear %s's picks?", std::string(poolName).c_str());
}

// Columns 1-10 always show; a column beyond them only when the week has that game.
inline bool pickColumnShown(int slot, int games) {
    return slot < 10 || slot < games;
}

} // namespace varno::entry
