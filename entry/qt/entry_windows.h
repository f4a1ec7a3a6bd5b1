// SPDX-License-Identifier: MIT
#pragma once
// The weekly data entry's part of the main window's commands: the dialogs it opens.
namespace varno::ui {
class FeatureWindows;
}

namespace varno::entry {

// The picks, results, schedule and point-spread dialogs, each for the week the prompt
// chose.
void addEntryWindows(ui::FeatureWindows& windows);

} // namespace varno::entry
