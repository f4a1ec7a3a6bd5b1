// SPDX-License-Identifier: MIT
#pragma once
// Every key the main program keeps in VARNOW.INI, with its default, in one table, and
// the few operations that read and write them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/colors.h"
#include "core/settings.h"

namespace varno {

struct SettingKey {
    std::string_view section;
    std::string_view key;          // "Week%d" for the due dates: one key per week
    std::string_view defaultValue; // integers in decimal
    std::size_t maxLength;         // texts only; 0 marks an integer
};

enum class Setting : std::size_t {
    // Six colours of three components each, in the order they are written.
    MainBkRed,
    MainBkGreen,
    MainBkBlue,
    MainTxtRed,
    MainTxtGreen,
    MainTxtBlue,
    DialogBkRed,
    DialogBkGreen,
    DialogBkBlue,
    DialogTxtRed,
    DialogTxtGreen,
    DialogTxtBlue,
    EditBkRed,
    EditBkGreen,
    EditBkBlue,
    EditTxtRed,
    EditTxtGreen,
    EditTxtBlue,
    PointSpreadOn,
    SpreadMethod,
    Year,
    CurrentWeek,
    DueTime,
    DueDate,
    Count
};

extern const std::array<SettingKey, std::size_t(Setting::Count)> SettingKeys;
inline const SettingKey& settingKey(Setting s) {
    return SettingKeys[std::size_t(s)];
}

// The due-date key of a week: "Week1" .. "Week17".
std::string dueDateKey(int week);

// Start-up: colours and the point-spread switch (the method only when the switch is
// exactly 1; a method outside 0..3 gives the default), the year and the week.
PoolConfig loadPoolConfig(const SettingsFile& file);
ProgramColors readColors(const SettingsFile& file);
bool readPointSpreadOn(const SettingsFile& file);
// Read again whenever the feature is switched on.
int readSpreadMethod(const SettingsFile& file);
std::string readYear(const SettingsFile& file);
int readCurrentWeek(const SettingsFile& file);
// The pick-sheet dialog's presets.
std::string readDueTime(const SettingsFile& file);
std::string readDueDate(const SettingsFile& file, int week);

// Exit: the week (unless the run never had one) and the point-spread switch, and the six
// colours only when they were changed during the run. One replacement of the file.
bool writeExitSettings(SettingsFile& file, std::optional<int> currentWeek, bool pointSpreadOn,
                       const ProgramColors* changedColors);
// When the feature is switched off, and when the method dialog is confirmed.
bool writeSpreadMethod(SettingsFile& file, int method);

} // namespace varno
