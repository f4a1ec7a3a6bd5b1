// SPDX-License-Identifier: MIT
#pragma once
// The Help buttons and items of every dialog and window: one numbered topic of a help
// file, or a plain box saying there is none.
#include "core/user_port.h"

namespace varno {

inline constexpr const char* HelpNotFoundText = "Help not found!";

// Shows the topic (it becomes the contents topic); when the help cannot be shown, says
// "Help not found!" in a plain box titled as that program's boxes are. False in that case.
bool showHelpTopic(UserPort& port, int topic, HelpFile file = HelpFile::Main);

} // namespace varno
