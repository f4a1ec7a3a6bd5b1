// SPDX-License-Identifier: MIT
// Any bytes as a settings file: every key reads as a value or its default, and writing
// a key changes that key alone.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/settings_keys.h"

using namespace varno;

namespace {

std::vector<std::optional<std::string>> allValues(const SettingsText& text) {
    std::vector<std::optional<std::string>> values;
    for (const SettingKey& key : SettingKeys) {
        std::string name = key.key == "Week%d" ? dueDateKey(3) : std::string(key.key);
        values.push_back(text.value(key.section, name));
        (void)settingsInteger(values.back(), 0);
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SettingsText text(std::string(reinterpret_cast<const char*>(data), size));
    auto before = allValues(text);

    const SettingKey& week = settingKey(Setting::CurrentWeek);
    text.set(week.section, week.key, "12");
    if (text.value(week.section, week.key) != std::optional<std::string>("12"))
        std::abort();
    auto after = allValues(text);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i != std::size_t(Setting::CurrentWeek) && before[i] != after[i])
            std::abort();
    return 0;
}
