// SPDX-License-Identifier: MIT
#include "shell/help_tracking_port.h"

namespace varno::shell {

// Calls the callback only after the inner port reports success; an empty callback is skipped.
bool HelpTrackingPort::showHelp(HelpFile file, int topic) {
    const bool shown = inner_.showHelp(file, topic);
    if (shown && helpShown_)
        helpShown_();
    return shown;
}

} // namespace varno::shell
