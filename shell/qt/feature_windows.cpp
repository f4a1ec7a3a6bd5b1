#include "shell/qt/feature_windows.h"

#include "shell/commands.h"
#include "shell/main_program.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/color_dialog.h"
#include "shell/qt/spread_method_dialog.h"

namespace varno::shell {

FeatureResult openFeatureWindow(QWidget* mainWindow, MainProgram& program, UserPort& port,
                                const FeatureRequest& request) {
    switch (request.command) {
    case cmd::Colors: {
        ColorDialog dialog(mainWindow, program, port);
        dialog.run();
        return FeatureResult::Done;
    }
    case cmd::SpreadMethod: {
        SpreadMethodDialog dialog(mainWindow, program, port);
        dialog.run();
        return FeatureResult::Done;
    }
    case cmd::About: {
        AboutDialog dialog(mainWindow);
        dialog.run();
        return FeatureResult::Done;
    }
    default:
        return FeatureResult::NotAvailable;
    }
}

} // namespace varno::shell
