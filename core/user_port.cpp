// SPDX-License-Identifier: MIT
#include "core/user_port.h"

namespace varno {

// Beeps before the box opens, if asked; the caption stays MainCaption, so another title needs a
// direct call to message().
Answer UserPort::say(const std::string& text, MessageIcon icon, MessageButtons buttons,
                     bool beepFirst, Answer defaultButton) {
    if (beepFirst)
        beep();
    Message m;
    m.text = text;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return message(m);
}

} // namespace varno
