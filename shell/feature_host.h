// SPDX-License-Identifier: MIT
#pragma once
// What the window layer does for the main window once a command's checks have passed:
// open the command's dialog or window, and the few things only a window can do.
#include "dialogs/feature_request.h"

namespace varno::shell {

class FeatureHost {
public:
    virtual ~FeatureHost() = default;
    // A modal dialog returns when it closes; a window returns as soon as it is shown.
    virtual FeatureResult openFeature(const FeatureRequest& request) = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Closing ends the program through the normal shut-down.
    virtual void closeMainWindow() = 0;
    // The menu model changed.
    virtual void refreshMenus() = 0;
};

} // namespace varno::shell
