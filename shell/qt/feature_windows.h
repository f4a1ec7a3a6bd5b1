// SPDX-License-Identifier: MIT
#pragma once
// Every dialog and window the main window's commands open: each feature folder adds its
// own, the shell adds the settings dialogs, the printer set-up and the About box.
#include "ui/feature_windows.h"

namespace varno::shell {

class MainProgram;

ui::FeatureWindows makeFeatureWindows(MainProgram& program);

} // namespace varno::shell
