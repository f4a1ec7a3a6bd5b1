/*
 * Shows a help topic through the port, telling the user on failure.
 */
#include "entry/help_request.h"

namespace varno::entry {

bool showHelpTopic(UserPort& port, int topic) {
    if (port.showHelp(HelpFile::Main, topic))
        return true;
    port.say(HelpNotFoundText, MessageIcon::None);
    return false;
}

} // namespace varno::entry
