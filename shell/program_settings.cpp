// SPDX-License-Identifier: MIT
#include "shell/program_settings.h"

#include "core/settings_keys.h"

namespace varno::shell {

void readColorsAndPointSpread(const SettingsFile& file, PoolConfig& config) {
    config.colors = readColors(file);
    config.pointSpreadOn = readPointSpreadOn(file);
    // The method stays 0 until it is read, which happens only with the feature on.
    config.spreadMethod = config.pointSpreadOn ? varno::readSpreadMethod(file) : 0;
}

void writeExitSettings(SettingsFile& file, const PoolConfig& config, std::optional<int> currentWeek,
                       bool colorsChanged) {
    varno::writeExitSettings(file, currentWeek, config.pointSpreadOn,
                             colorsChanged ? &config.colors : nullptr);
}

} // namespace varno::shell
