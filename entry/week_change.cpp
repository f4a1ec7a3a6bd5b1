// SPDX-License-Identifier: MIT
#include "entry/week_change.h"

namespace varno::entry {

int steppedWeek(int week, int delta, int weeksOffered) {
    if (week < 1 || week > weeksOffered)
        week = 1;
    const int stepped = week + delta;
    if (stepped > weeksOffered)
        return 1;
    if (stepped < 1)
        return weeksOffered;
    return stepped;
}

std::string weekChangedText(int oldWeek) {
    return "Week " + std::to_string(oldWeek) + " changed.  Save changes?";
}

Answer askSaveChangedWeek(UserPort& port, int oldWeek) {
    return port.say(weekChangedText(oldWeek), MessageIcon::Question, MessageButtons::YesNoCancel,
                    true, Answer::Yes);
}

} // namespace varno::entry
