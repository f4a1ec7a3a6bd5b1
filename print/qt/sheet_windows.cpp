// SPDX-License-Identifier: MIT
#include "print/qt/sheet_windows.h"

#include "dialogs/command_ids.h"
#include "print/qt/sheet_dialogs.h"
#include "ui/feature_windows.h"

namespace varno::print {

// Registers the pick sheet and tally sheet commands, each with a handler that runs its modal
// dialog for the requested week. Only the pick sheet needs the settings path, from which its due
// texts are preset.
void addSheetWindows(ui::FeatureWindows& windows) {
    using Context = ui::FeatureWindowContext;
    windows.add(cmd::PickSheet, [](const Context& context, const FeatureRequest& request) {
        runPickSheetDialog(context.parent, context.pool, context.port, request.week,
                           context.settingsPath);
    });
    windows.add(cmd::TallySheet, [](const Context& context, const FeatureRequest& request) {
        runTallySheetDialog(context.parent, context.pool, context.port, request.week);
    });
}

} // namespace varno::print
