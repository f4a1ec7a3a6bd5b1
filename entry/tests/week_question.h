// SPDX-License-Identifier: MIT
#pragma once
// The question both entry sessions ask when an arrow leaves a week with unsaved entries.
#include <string>

#include "core/user_port.h"

namespace varno::entry {

inline Message weekChangedQuestion(int week) {
    Message m;
    m.text = "Week " + std::to_string(week) + " changed.  Save changes?";
    m.icon = MessageIcon::Question;
    m.buttons = MessageButtons::YesNoCancel;
    m.defaultButton = Answer::Yes;
    return m;
}

} // namespace varno::entry
