// SPDX-License-Identifier: MIT
#include "roster/qt/roster_windows.h"

#include "dialogs/command_ids.h"
#include "roster/qt/roster_window.h"
#include "ui/feature_windows.h"

namespace varno::roster {

// Registers the handler for cmd::Roster, which opens the roster window or raises the open one,
// using the parent, pool, port and change callback from the context.
void addRosterWindows(ui::FeatureWindows& windows) {
    windows.add(cmd::Roster, [](const ui::FeatureWindowContext& context, const FeatureRequest&) {
        openRosterWindow(context.parent, context.pool, context.port, context.playersChanged);
    });
}

} // namespace varno::roster
