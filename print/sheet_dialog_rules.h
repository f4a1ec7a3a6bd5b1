// SPDX-License-Identifier: MIT
#pragma once
// What the two sheet print dialogs show and decide besides their controls: the captions
// and texts, the colours they keep whatever the program's dialog colours are, the pick
// sheet's due date and time preset from VARNOW.INI, and OK building each sheet.
#include <cstddef>
#include <string>

#include "core/colors.h"
#include "print/sheet_print_dialog.h"

namespace varno {
struct Pool;
class UserPort;
} // namespace varno

namespace varno::print {

// PRTPICKS_DLG's own controls.
namespace prtpicks_dlg {
inline constexpr int DueDateEdit = 236;
inline constexpr int DueTimeEdit = 237;
} // namespace prtpicks_dlg

inline constexpr const char* PickSheetDialogCaption = "VARNO Print Pick Sheet";
inline constexpr const char* PickSheetWeekLabel = "Print Pick Sheet for Week ";
inline constexpr const char* DueDateLabel = "Current Due Date:";
inline constexpr const char* DueTimeLabel = "Current Due Time:";
inline constexpr const char* PickSheetMessageLabel =
    "Enter optional message for printing at bottom of sheet:";
// Two spaces, as the pick sheet's dialog has always shown it.
inline constexpr const char* PickSheetNoStandingsText = "Do not  print standings";

inline constexpr const char* TallySheetDialogCaption = "VARNO Print Tally Sheet";
inline constexpr const char* TallySheetWeekLabel = "About to Print Tally Sheet for Week";
inline constexpr const char* TallySheetWeekEnd = ". . .";
inline constexpr const char* TallySheetMessageLabel =
    "Enter optional message to print at bottom of sheet:";
inline constexpr const char* TallySheetNoStandingsText = "Do not print standings";

// Both sheet dialogs are navy on light grey, statics and buttons alike.
inline constexpr Rgb SheetDialogBackground{192, 192, 192};
inline constexpr Rgb SheetDialogText{0, 0, 128};

// The room the due texts have, in the edits and on the sheet: the settings keys' own.
std::size_t dueDateLimit();
std::size_t dueTimeLimit();

struct DueTexts {
    std::string date;
    std::string time;
    bool operator==(const DueTexts&) const = default;
};

// The week's due date and the due time as VARNOW.INI gives them ("FRIDAY" and "NOON"
// where it has none).
DueTexts readDueTexts(const std::string& settingsPath, int week);

// PRTPICKS_DLG without its controls.
class PickSheetDialogRules {
public:
    PickSheetDialogRules(Pool& pool, UserPort& port, int week, const std::string& settingsPath);
    PickSheetDialogRules(const PickSheetDialogRules&) = delete;
    PickSheetDialogRules& operator=(const PickSheetDialogRules&) = delete;

    std::string weekText() const { return sheet_.weekText(); }
    // What the due edits show when the dialog opens.
    const DueTexts& presets() const { return presets_; }

    // OK: prints the sheet with these due texts, cut to their room. They serve this
    // printing only: the settings file keeps its own.
    void ok(const std::string& message, bool noStandings, const DueTexts& due);
    void help() { sheet_.help(); }

private:
    DueTexts presets_;
    DueTexts printing_;
    SheetPrintDialog sheet_;
};

// TALLY_DLG without its controls.
SheetPrintDialog tallySheetDialog(Pool& pool, UserPort& port, int week);

} // namespace varno::print
