// SPDX-License-Identifier: MIT
#pragma once
// The roster's part of the main window's commands: the window it opens.
namespace varno::ui {
class FeatureWindows;
}

namespace varno::roster {

// The roster window under "Player Roster".
void addRosterWindows(ui::FeatureWindows& windows);

} // namespace varno::roster
