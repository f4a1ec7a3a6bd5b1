#pragma once
// Opens the dialog or window of a command whose checks have passed.
#include "shell/feature_host.h"

class QWidget;

namespace varno {
class UserPort;
}

namespace varno::shell {

class MainProgram;

FeatureResult openFeatureWindow(QWidget* mainWindow, MainProgram& program, UserPort& port,
                                const FeatureRequest& request);

} // namespace varno::shell
