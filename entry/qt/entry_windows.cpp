// SPDX-License-Identifier: MIT
#include "entry/qt/entry_windows.h"

#include "dialogs/command_ids.h"
#include "entry/qt/entry_dialogs.h"
#include "entry/qt/season_import_dialog.h"
#include "ui/feature_windows.h"

namespace varno::entry {

// Ties each data-entry command id to a handler that opens its dialog. The handlers take the
// parent, pool and port from the context and, except for the season import, the week from the
// request. The ids the four weekly dialogs end with are dropped, so their outcome shows only in
// the pool. Picks entry is also handed the context's runCommand.
void addEntryWindows(ui::FeatureWindows& windows) {
    using Context = ui::FeatureWindowContext;
    windows.add(cmd::Results, [](const Context& context, const FeatureRequest& request) {
        runResultsDialog(context.parent, context.pool, context.port, request.week);
    });
    windows.add(cmd::Schedule, [](const Context& context, const FeatureRequest& request) {
        runScheduleDialog(context.parent, context.pool, context.port, request.week);
    });
    windows.add(cmd::PicksEntry, [](const Context& context, const FeatureRequest& request) {
        runPicksDialog(context.parent, context.pool, context.port, request.week,
                       context.runCommand);
    });
    windows.add(cmd::SpreadEntry, [](const Context& context, const FeatureRequest& request) {
        runSpreadDialog(context.parent, context.pool, context.port, request.week);
    });
    windows.add(cmd::ImportSeason, [](const Context& context, const FeatureRequest&) {
        runSeasonImport(context.parent, context.pool, context.port);
    });
}

} // namespace varno::entry
