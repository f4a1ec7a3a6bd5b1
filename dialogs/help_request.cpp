#include "dialogs/help_request.h"

namespace varno {

bool showHelpTopic(UserPort& port, int topic, HelpFile file) {
    if (port.showHelp(file, topic))
        return true;
    port.say(HelpNotFoundText, MessageIcon::None);
    return false;
}

} // namespace varno
