// SPDX-License-Identifier: MIT
#pragma once
// The RosterWindow without its widgets: its seven commands, the stacked-button layout
// with the olive panel behind it, and what happens around each command.
#include <array>

#include "core/pool.h"
#include "core/rect.h"
#include "core/user_port.h"
#include "dialogs/dialog_ids.h"

namespace varno::roster {

namespace command {
inline constexpr int Add = 371;
inline constexpr int Edit = 372;
inline constexpr int Delete = 373;
inline constexpr int Print = 374;
inline constexpr int Restore = 375;
inline constexpr int Purge = 376;
inline constexpr int Close = 1;
inline constexpr int Exit = 24340;
using dialog_ids::Help;
} // namespace command

struct RosterButton {
    int id;
    const char* label;
};
// Top to bottom; Add is the default button.
extern const std::array<RosterButton, 7> RosterButtons;

struct RosterLayout {
    std::array<Rect, 7> buttons;
    Rect panel; // the olive rectangle, 4 pixels larger than the stack on every side
};

// Seven buttons of the first one's size, one under the other without gaps, the stack
// centred in the client area.
RosterLayout layoutRosterButtons(int clientWidth, int clientHeight, int buttonWidth,
                                 int buttonHeight);

// The olive of the panel.
inline constexpr int PanelRed = 128;
inline constexpr int PanelGreen = 128;
inline constexpr int PanelBlue = 0;

// The restore command's limit test: false, after message 39, above RosterRecordLimit.
bool mayOpenRestore(const Pool& pool, UserPort& port);
// After every command: a changed roster is saved and loaded again.
void afterRosterCommand(Pool& pool, UserPort& port);

} // namespace varno::roster
