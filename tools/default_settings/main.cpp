// SPDX-License-Identifier: MIT
// default_settings YEAR VARNOW.INI: writes the settings file the distribution medium
// carries: every setting at the program's default, the season's year, and no due dates
// (each week then shows the default day).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/settings_keys.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s YEAR VARNOW.INI\n", argv[0]);
        return 2;
    }
    using namespace varno;
    std::vector<SettingsEntry> entries;
    for (std::size_t s = 0; s < SettingKeys.size(); ++s) {
        const SettingKey& key = SettingKeys[s];
        if (Setting(s) == Setting::DueDate)
            continue;
        const std::string value =
            Setting(s) == Setting::Year ? argv[1] : std::string(key.defaultValue);
        entries.push_back({std::string(key.section), std::string(key.key), value});
    }
    // A fresh file, not the settings of an earlier build with its lines kept.
    std::error_code ignored;
    std::filesystem::remove(argv[2], ignored);
    if (!SettingsFile(argv[2]).write(entries)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
