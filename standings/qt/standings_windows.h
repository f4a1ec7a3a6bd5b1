// SPDX-License-Identifier: MIT
#pragma once
// The standings' part of the main window's commands: the weekly, season and final
// standings windows and the season chart.
namespace varno::ui {
class FeatureWindows;
}

namespace varno::standings {

void addStandingsWindows(ui::FeatureWindows& windows);

} // namespace varno::standings
