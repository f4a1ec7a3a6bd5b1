// SPDX-License-Identifier: MIT
#pragma once
// The main window's reads and writes of VARNOW.INI, at the moments the program makes them.
#include <optional>

#include "core/settings.h"

namespace varno::shell {

// While the main window is built: the six colours, PointSpreadOn and, only when the
// feature is on, the method.
void readColorsAndPointSpread(const SettingsFile& file, PoolConfig& config);
// At exit: the week (nothing for a run that never read it) and the on/off switch; the
// colours only when they were changed.
void writeExitSettings(SettingsFile& file, const PoolConfig& config, std::optional<int> currentWeek,
                       bool colorsChanged);

} // namespace varno::shell
