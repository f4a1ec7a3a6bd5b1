// SPDX-License-Identifier: MIT
#include "nfl/qt/nfl_windows.h"

#include "core/pool.h"
#include "dialogs/command_ids.h"
#include "nfl/qt/common_opponents_window.h"
#include "nfl/qt/monday_window.h"
#include "nfl/qt/nfl_standings_window.h"
#include "nfl/qt/who_can_win_window.h"
#include "ui/feature_windows.h"

namespace varno::nfl {

// Registers one handler per command, each of which passes the parts of the context and request its
// window needs to the matching open function. The handlers capture nothing and drop the returned
// pointer, so a window that was refused and one that opened look the same to the caller.
void addNflWindows(ui::FeatureWindows& windows) {
    using Context = ui::FeatureWindowContext;
    windows.add(cmd::MondayPossibilities, [](const Context& context,
                                             const FeatureRequest& request) {
        openMondayWindow(context.parent, context.pool, context.port, request.week, request.title);
    });
    windows.add(cmd::WhoCanWin, [](const Context& context, const FeatureRequest& request) {
        openWhoCanWinWindow(context.parent, context.pool, context.port, request.week,
                            request.title);
    });
    // Standings and common opponents get only the pool's schedule; the request's week is not
    // passed on.
    windows.add(cmd::NflStandings, [](const Context& context, const FeatureRequest& request) {
        openNflStandingsWindow(context.parent, context.pool.schedule, context.port, request.title);
    });
    windows.add(cmd::CommonOpponents, [](const Context& context, const FeatureRequest& request) {
        openCommonOpponentsWindow(context.parent, context.pool.schedule, context.port,
                                  request.firstTeam, request.secondTeam, request.title);
    });
}

} // namespace varno::nfl
