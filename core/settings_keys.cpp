// SPDX-License-Identifier: MIT
#include "core/settings_keys.h"

#include <vector>

namespace varno {

// Ties each setting to its section, key and default in one table, and reads and writes the pool's
// settings through it. Rows are found by Setting value, so their order must match the enumeration;
// the colours come first, in groups of red, green and blue, and the colour loops compute row c * 3
// + p. Readers hand the row's default on with the request, so a missing key and a missing file
// give the same answer. Writers build entries from the same rows and pass them to
// SettingsFile::write in one call.
const std::array<SettingKey, std::size_t(Setting::Count)> SettingKeys = {{
    {"MainBkColor", "red", "64", 0},
    {"MainBkColor", "green", "0", 0},
    {"MainBkColor", "blue", "0", 0},
    {"MainTxtColor", "red", "191", 0},
    {"MainTxtColor", "green", "191", 0},
    {"MainTxtColor", "blue", "0", 0},
    {"DialogBkColor", "red", "0", 0},
    {"DialogBkColor", "green", "191", 0},
    {"DialogBkColor", "blue", "191", 0},
    {"DialogTxtColor", "red", "0", 0},
    {"DialogTxtColor", "green", "0", 0},
    {"DialogTxtColor", "blue", "0", 0},
    {"EditBkColor", "red", "255", 0},
    {"EditBkColor", "green", "255", 0},
    {"EditBkColor", "blue", "255", 0},
    {"EditTxtColor", "red", "0", 0},
    {"EditTxtColor", "green", "0", 0},
    {"EditTxtColor", "blue", "0", 0},
    {"PointSpread", "PointSpreadOn", "0", 0},
    {"PointSpread", "Config", "1", 0},
    {"year", "year", "199X", 4},
    {"week", "weeknumber", "1", 0},
    {"deftime", "time", "NOON", 10},
    {"duedates", "Week%d", "FRIDAY", 40},
}};

namespace {

// Defaults go through the same parser as values from the file; one without leading digits, such as
// NOON, would give 0.
int defaultInt(const SettingKey& key) {
    return settingsInteger(std::string(key.defaultValue), 0);
}

int readInt(const SettingsFile& file, Setting s) {
    const SettingKey& key = settingKey(s);
    return file.readInt(key.section, key.key, defaultInt(key));
}

// The key name comes in separately because the due dates' table key is the pattern Week%d, which
// is not a name found in the file.
std::string readText(const SettingsFile& file, Setting s, std::string_view keyName) {
    const SettingKey& key = settingKey(s);
    return file.readText(key.section, keyName, key.defaultValue, key.maxLength);
}

// The colours in table order, each as its three components.
std::array<Rgb*, 6> colorsOf(ProgramColors& c) {
    return {&c.mainBackground, &c.mainText,       &c.dialogBackground,
            &c.dialogText,     &c.editBackground, &c.editText};
}

SettingsEntry entry(Setting s, int value) {
    const SettingKey& key = settingKey(s);
    return {std::string(key.section), std::string(key.key), std::to_string(value)};
}

} // namespace

std::string dueDateKey(int week) {
    return "Week" + std::to_string(week);
}

ProgramColors readColors(const SettingsFile& file) {
    // Loaded once, so all eighteen components come from a single read of the file.
    SettingsText text = file.load();
    ProgramColors colors;
    auto targets = colorsOf(colors);
    for (std::size_t c = 0; c < targets.size(); ++c) {
        std::uint8_t* parts[3] = {&targets[c]->red, &targets[c]->green, &targets[c]->blue};
        for (std::size_t p = 0; p < 3; ++p) {
            // Colour c = 2 is the dialog background and p = 1 its green, which gives row 7.
            const SettingKey& key = SettingKeys[c * 3 + p];
            // Only the low eight bits of the number are stored below, so 256 becomes 0 and -1
            // becomes 255; nothing is clamped.
            int value = settingsInteger(text.value(key.section, key.key), defaultInt(key));
            *parts[p] = std::uint8_t(unsigned(value) & 0xFF);
        }
    }
    return colors;
}

bool readPointSpreadOn(const SettingsFile& file) {
    return readInt(file, Setting::PointSpreadOn) == 1;
}

int readSpreadMethod(const SettingsFile& file) {
    int method = readInt(file, Setting::SpreadMethod);
    // Scoring knows four methods only.
    if (method < 0 || method > 3)
        return defaultInt(settingKey(Setting::SpreadMethod));
    return method;
}

std::string readYear(const SettingsFile& file) {
    return readText(file, Setting::Year, settingKey(Setting::Year).key);
}

int readCurrentWeek(const SettingsFile& file) {
    return readInt(file, Setting::CurrentWeek);
}

std::string readDueTime(const SettingsFile& file) {
    return readText(file, Setting::DueTime, settingKey(Setting::DueTime).key);
}

std::string readDueDate(const SettingsFile& file, int week) {
    return readText(file, Setting::DueDate, dueDateKey(week));
}

PoolConfig loadPoolConfig(const SettingsFile& file) {
    PoolConfig config;
    config.colors = readColors(file);
    config.pointSpreadOn = readPointSpreadOn(file);
    // With the switch off, spreadMethod stays at PoolConfig's own 1, whatever the file holds.
    if (config.pointSpreadOn)
        config.spreadMethod = readSpreadMethod(file);
    config.year = readYear(file);
    return config;
}

bool writeExitSettings(SettingsFile& file, std::optional<int> currentWeek, bool pointSpreadOn,
                       const ProgramColors* changedColors) {
    std::vector<SettingsEntry> entries = {entry(Setting::PointSpreadOn, pointSpreadOn ? 1 : 0)};
    // Put in front because the entries are written in the order given: the week, then the switch,
    // then the colours.
    if (currentWeek)
        entries.insert(entries.begin(), entry(Setting::CurrentWeek, *currentWeek));
    if (changedColors) {
        // colorsOf hands out pointers to mutable colours, so it gets a local copy that outlives
        // them.
        ProgramColors colors = *changedColors;
        auto sources = colorsOf(colors);
        for (std::size_t c = 0; c < sources.size(); ++c) {
            int parts[3] = {sources[c]->red, sources[c]->green, sources[c]->blue};
            // The cast needs the colour settings to be the first eighteen enumerators, in the
            // order of colorsOf.
            for (std::size_t p = 0; p < 3; ++p)
                entries.push_back(entry(Setting(c * 3 + p), parts[p]));
        }
    }
    return file.write(entries);
}

bool writeSpreadMethod(SettingsFile& file, int method) {
    return file.write({entry(Setting::SpreadMethod, method)});
}

} // namespace varno
