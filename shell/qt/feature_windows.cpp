#include "shell/qt/feature_windows.h"

#include "entry/qt/entry_dialogs.h"
#include "roster/qt/roster_window.h"
#include "shell/commands.h"
#include "shell/main_program.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/color_dialog.h"
#include "shell/qt/spread_method_dialog.h"
#include "ui/help_viewer.h"
#include "ui/print_service.h"

namespace varno::shell {

static_assert(HelpContentsTopic == ui::HelpContents && HelpSearchTopic == ui::HelpSearch,
              "the main window and the help viewer agree on the special topics");

FeatureResult openFeatureWindow(const FeatureContext& context, const FeatureRequest& request) {
    QWidget* parent = context.mainWindow;
    Pool& pool = context.program.pool();
    switch (request.command) {
    case cmd::Roster: {
        MainProgram* program = &context.program;
        roster::openRosterWindow(parent, pool, context.port,
                                 [program] { program->playersChanged(); });
        return FeatureResult::Done;
    }
    case cmd::Results:
        entry::runResultsDialog(parent, pool, context.port, request.week);
        return FeatureResult::Done;
    case cmd::Schedule:
        entry::runScheduleDialog(parent, pool, context.port, request.week);
        return FeatureResult::Done;
    case cmd::SpreadEntry:
        entry::runSpreadDialog(parent, pool, context.port, request.week);
        return FeatureResult::Done;
    case cmd::Colors: {
        ColorDialog dialog(parent, context.program, context.port);
        dialog.run();
        return FeatureResult::Done;
    }
    case cmd::SpreadMethod: {
        SpreadMethodDialog dialog(parent, context.program, context.port);
        dialog.run();
        return FeatureResult::Done;
    }
    case cmd::PrinterSetup:
        context.printing.printerSetup();
        return FeatureResult::Done;
    case cmd::About: {
        AboutDialog dialog(parent);
        dialog.run();
        return FeatureResult::Done;
    }
    default:
        return FeatureResult::NotAvailable;
    }
}

} // namespace varno::shell
