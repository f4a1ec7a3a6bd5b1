// SPDX-License-Identifier: MIT
#include "print/sheet_print_dialog.h"

#include "dialogs/help_request.h"

namespace varno::print {

// Turns OK into a SheetRequest, has the stored factory build the printout from it and hands that
// to the port, while help goes to the same port.
SheetPrintDialog::SheetPrintDialog(UserPort& port, int week, int helpTopic, Factory makePrintout)
    : port_(port), week_(week), helpTopic_(helpTopic), makePrintout_(std::move(makePrintout)) {}

std::string SheetPrintDialog::weekText() const {
    return std::to_string(week_);
}

void SheetPrintDialog::ok(const std::string& message, bool noStandings) {
    SheetRequest request{week_, message.substr(0, SheetMessageLimit), noStandings};
    std::unique_ptr<SheetPrintout> printout = makePrintout_(request);
    // A factory may return null, and then nothing is printed.
    if (printout)
        port_.print(*printout);
}

void SheetPrintDialog::help() {
    showHelpTopic(port_, helpTopic_);
}

} // namespace varno::print
