// SPDX-License-Identifier: MIT
#include "entry/week_change.h"

#include "core/week_prompt.h"

namespace varno::entry {

// Works out where a week arrow lands and words and asks the question about unsaved entries.
int steppedWeek(int week, int delta, int weeksOffered) {
    // Resetting before the step matters: with 17 weeks, week 40 stepped by 1 gives 2.
    if (week < 1 || week > weeksOffered)
        week = 1;
    return wrapWeek(week + delta, weeksOffered);
}

std::string weekChangedText(int oldWeek) {
    return "Week " + std::to_string(oldWeek) + " changed.  Save changes?";
}

Answer askSaveChangedWeek(UserPort& port, int oldWeek) {
    return port.say(weekChangedText(oldWeek), MessageIcon::Question, MessageButtons::YesNoCancel,
                    true, Answer::Yes);
}

} // namespace varno::entry
