#include "shell/help_tracking_port.h"

namespace varno::shell {

bool HelpTrackingPort::showHelp(HelpFile file, int topic) {
    const bool shown = inner_.showHelp(file, topic);
    helpShown_ = helpShown_ || shown;
    return shown;
}

} // namespace varno::shell
