#include "nfl/qt/nfl_windows.h"

#include "dialogs/command_ids.h"
#include "nfl/qt/monday_window.h"
#include "ui/feature_windows.h"

namespace varno::nfl {

void addNflWindows(ui::FeatureWindows& windows) {
    windows.add(cmd::MondayPossibilities, [](const ui::FeatureWindowContext& context,
                                             const FeatureRequest& request) {
        openMondayWindow(context.parent, context.pool, context.port, request.week, request.title);
    });
}

} // namespace varno::nfl
