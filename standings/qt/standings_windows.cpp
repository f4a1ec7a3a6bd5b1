// SPDX-License-Identifier: MIT
#include "standings/qt/standings_windows.h"

#include "dialogs/command_ids.h"
#include "standings/qt/season_chart_window.h"
#include "standings/qt/standings_window.h"
#include "ui/feature_windows.h"

namespace varno::standings {

void addStandingsWindows(ui::FeatureWindows& windows) {
    // The command has checked the players and chosen the week and the title.
    for (const int command : {cmd::WeeklyStandings, cmd::SeasonStandings, cmd::FinalStandings})
        windows.add(command,
                    [](const ui::FeatureWindowContext& context, const FeatureRequest& request) {
                        openStandingsWindow(context, request);
                    });
    // The chart takes the same context and request but has a window class of its own.
    windows.add(cmd::SeasonChart,
                [](const ui::FeatureWindowContext& context, const FeatureRequest& request) {
                    openSeasonChartWindow(context, request);
                });
}

} // namespace varno::standings
