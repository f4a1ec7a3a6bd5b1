// SPDX-License-Identifier: MIT
#pragma once
// The NFL utilities' part of the main window's commands: the windows they open.
namespace varno::ui {
class FeatureWindows;
}

namespace varno::nfl {

void addNflWindows(ui::FeatureWindows& windows);

} // namespace varno::nfl
