#pragma once
// Opens the dialog or window of a command whose checks have passed.
#include "shell/feature_host.h"

class QWidget;

namespace varno {
class UserPort;
}
namespace varno::ui {
class PrintService;
}

namespace varno::shell {

class MainProgram;

struct FeatureContext {
    QWidget* mainWindow;
    MainProgram& program;
    UserPort& port;
    ui::PrintService& printing;
};

FeatureResult openFeatureWindow(const FeatureContext& context, const FeatureRequest& request);

} // namespace varno::shell
