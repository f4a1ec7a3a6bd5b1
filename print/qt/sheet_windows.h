// SPDX-License-Identifier: MIT
#pragma once
// The printed sheets' part of the main window's commands: their print dialogs.
namespace varno::ui {
class FeatureWindows;
}

namespace varno::print {

void addSheetWindows(ui::FeatureWindows& windows);

} // namespace varno::print
