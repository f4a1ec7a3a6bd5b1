// SPDX-License-Identifier: MIT
#include "shell/qt/feature_windows.h"

#include "dialogs/command_ids.h"
#include "entry/qt/entry_windows.h"
#include "nfl/qt/nfl_windows.h"
#include "print/qt/sheet_windows.h"
#include "roster/qt/roster_windows.h"
#include "shell/main_program.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/color_dialog.h"
#include "shell/qt/spread_method_dialog.h"
#include "standings/qt/standings_windows.h"
#include "ui/help_viewer.h"
#include "ui/print_service.h"

namespace varno::shell {

// Builds the table that ties command ids to the code opening their windows. makeFeatureWindows()
// starts with an empty table, lets the feature folders register theirs, then adds the shell's own.
// A handler runs only when its feature is requested, and takes the parent window, port and
// printing service from the context given then.
static_assert(HelpContentsTopic == ui::HelpContents && HelpSearchTopic == ui::HelpSearch,
              "the main window and the help viewer agree on the special topics");

namespace {

void addShellWindows(ui::FeatureWindows& windows, MainProgram& program) {
    using Context = ui::FeatureWindowContext;
    // The handlers stay in the table after this call returns and keep a copy of this pointer, so
    // the program must live as long as the table.
    MainProgram* p = &program;
    windows.add(cmd::Colors, [p](const Context& context, const FeatureRequest&) {
        // The dialog is a temporary, destroyed as soon as run() returns.
        ColorDialog(context.parent, *p, context.port).run();
    });
    windows.add(cmd::SpreadMethod, [p](const Context& context, const FeatureRequest&) {
        SpreadMethodDialog(context.parent, *p, context.port).run();
    });
    windows.add(cmd::PrinterSetup, [](const Context& context, const FeatureRequest&) {
        context.printing.printerSetup();
    });
    windows.add(cmd::About, [](const Context& context, const FeatureRequest&) {
        AboutDialog(context.parent).run();
    });
}

} // namespace

ui::FeatureWindows makeFeatureWindows(MainProgram& program) {
    ui::FeatureWindows windows;
    roster::addRosterWindows(windows);
    entry::addEntryWindows(windows);
    standings::addStandingsWindows(windows);
    nfl::addNflWindows(windows);
    print::addSheetWindows(windows);
    addShellWindows(windows, program);
    return windows;
}

} // namespace varno::shell
