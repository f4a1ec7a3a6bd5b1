// SPDX-License-Identifier: MIT
#include "roster/roster_window_rules.h"

#include "roster/roster_entry.h"
#include "roster/roster_texts.h"

namespace varno::roster {

// Holds the button table of the roster window, places the buttons, and guards what runs around a
// command. The table and RosterLayout both have seven places, so an index means the same button in
// each. mayOpenRestore tests before the dialog opens; afterRosterCommand runs once a command ends
// and touches the file just when PlayersDirty is set.
const std::array<RosterButton, 7> RosterButtons{{
    {command::Add, AddButton},
    {command::Edit, EditButton},
    {command::Delete, DeleteButton},
    {command::Print, PrintButton},
    {command::Restore, RestoreButton},
    {command::Purge, PurgeButton},
    {command::Close, ExitButton},
}};

RosterLayout layoutRosterButtons(int clientWidth, int clientHeight, int buttonWidth,
                                 int buttonHeight) {
    RosterLayout layout;
    const int stackHeight = buttonHeight * static_cast<int>(layout.buttons.size());
    const int left = (clientWidth - buttonWidth) / 2;
    const int top = (clientHeight - stackHeight) / 2;
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        layout.buttons[i] =
            rectAt(left, top + static_cast<int>(i) * buttonHeight, buttonWidth, buttonHeight);
    // Shifting by 4 and growing by 8 leaves the same border on both sides.
    layout.panel = rectAt(left - 4, top - 4, buttonWidth + 8, stackHeight + 8);
    return layout;
}

bool mayOpenRestore(const Pool& pool, UserPort& port) {
    // 150 records still pass; 151 are refused.
    if (recordCount(pool) > RosterRecordLimit) {
        port.say(RestoreLimit, MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    return true;
}

void afterRosterCommand(Pool& pool, UserPort& port) {
    if (pool.PlayersDirty)
        saveAndReload(pool, port);
}

} // namespace varno::roster
