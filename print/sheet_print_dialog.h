// SPDX-License-Identifier: MIT
#pragma once
// What the two sheet print dialogs share: the week shown, an optional bottom message,
// "Do not print standings", and OK printing the sheet with the dialog as parent. The Qt
// dialogs bind their controls to this.
#include <functional>
#include <memory>
#include <string>

#include "core/user_port.h"
#include "dialogs/dialog_ids.h"
#include "print/sheet_printout.h"

namespace varno::print {

namespace sheet_dialog {
inline constexpr int WeekText = 11;
inline constexpr int MessageEdit = 235;
inline constexpr int NoStandingsCheck = 101;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
inline constexpr int PickSheetHelpTopic = 62;
inline constexpr int TallySheetHelpTopic = 66;
} // namespace sheet_dialog

class SheetPrintDialog {
public:
    using Factory = std::function<std::unique_ptr<SheetPrintout>(const SheetRequest&)>;

    SheetPrintDialog(UserPort& port, int week, int helpTopic, Factory makePrintout);

    int week() const { return week_; }
    // The text of static 11.
    std::string weekText() const;
    int helpTopic() const { return helpTopic_; }

    // OK: builds the sheet from the controls and prints it. The dialog closes whatever
    // the job's outcome; the service has already reported a failure.
    void ok(const std::string& message, bool noStandings);
    // Help: the sheet's topic, or "Help not found!".
    void help();

private:
    UserPort& port_;
    int week_;
    int helpTopic_;
    Factory makePrintout_;
};

} // namespace varno::print
