// SPDX-License-Identifier: MIT
#include "print/sheet_dialog_rules.h"

#include <memory>

#include "core/settings.h"
#include "core/settings_keys.h"
#include "print/pick_sheet_printout.h"
#include "print/tally_sheet_printout.h"

namespace varno::print {

// Bounds the due texts by the settings keys' own lengths, presets them from the settings file, and
// gives each sheet dialog a factory that builds its printout. Pool and port are captured by
// reference, so both must outlive the dialogs. The pick sheet's due texts are not part of
// SheetRequest: its factory reads them from the rules object.
std::size_t dueDateLimit() {
    return settingKey(Setting::DueDate).maxLength;
}

std::size_t dueTimeLimit() {
    return settingKey(Setting::DueTime).maxLength;
}

DueTexts readDueTexts(const std::string& settingsPath, int week) {
    const SettingsFile file(settingsPath);
    return {readDueDate(file, week), readDueTime(file)};
}

PickSheetDialogRules::PickSheetDialogRules(Pool& pool, UserPort& port, int week,
                                           const std::string& settingsPath)
    : presets_(readDueTexts(settingsPath, week)),
      sheet_(port, week, sheet_dialog::PickSheetHelpTopic,
             [this, &pool, &port](const SheetRequest& request) {
                 // Evaluated when OK calls the factory, not at construction, so it sees the texts
                 // ok has just stored.
                 return std::make_unique<PickSheetPrintout>(pool, port, request, printing_.date,
                                                            printing_.time);
             }) {}

void PickSheetDialogRules::ok(const std::string& message, bool noStandings, const DueTexts& due) {
    // Must come before sheet_.ok, whose factory call reads printing_; presets_ stays as loaded.
    printing_ = {due.date.substr(0, dueDateLimit()), due.time.substr(0, dueTimeLimit())};
    sheet_.ok(message, noStandings);
}

SheetPrintDialog tallySheetDialog(Pool& pool, UserPort& port, int week) {
    return SheetPrintDialog(port, week, sheet_dialog::TallySheetHelpTopic,
                            [&pool, &port](const SheetRequest& request) {
                                return std::make_unique<TallySheetPrintout>(pool, port, request);
                            });
}

} // namespace varno::print
