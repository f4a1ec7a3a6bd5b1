#pragma once
// The Help buttons of the entry dialogs.
#include "core/user_port.h"

namespace varno::entry {

inline constexpr const char* HelpNotFoundText = "Help not found!";

// Shows the topic of the main help file (it becomes the contents topic); when the help
// cannot be shown, says so in a plain box. False in that case.
bool showHelpTopic(UserPort& port, int topic);

} // namespace varno::entry
