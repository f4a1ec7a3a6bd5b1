// SPDX-License-Identifier: MIT
#include "dialogs/help_request.h"

namespace varno {

// Calls message() directly instead of say(), because say() cannot set the caption; the box's
// answer is not used.
bool showHelpTopic(UserPort& port, int topic, HelpFile file) {
    if (port.showHelp(file, topic))
        return true;
    Message m;
    m.text = HelpNotFoundText;
    m.caption = file == HelpFile::Companion ? CompanionCaption : MainCaption;
    port.message(m);
    return false;
}

} // namespace varno
