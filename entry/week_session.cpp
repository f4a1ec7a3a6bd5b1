// SPDX-License-Identifier: MIT
#include "entry/week_session.h"

#include "entry/week_change.h"

namespace varno::entry {

// Keeps two week numbers, the pool's current week that arrow steps move and week_ for the entries
// shown, and brings them together again when the arrow is released.
WeekSession::WeekSession(Pool& pool, UserPort& port, int week)
    : pool_(pool), port_(port), week_(week) {
    pool_.CurrentWeek = std::int16_t(week);
}

void WeekSession::stepWeek(int delta) {
    pool_.CurrentWeek = std::int16_t(steppedWeek(pool_.CurrentWeek, delta, league().weeksOffered));
}

WeekMove WeekSession::finishWeekChange() {
    const int target = pool_.CurrentWeek;
    // Stepping away and back before the release asks nothing.
    if (target == week_)
        return WeekMove::Unchanged;
    if (!leaveWeek()) {
        pool_.CurrentWeek = std::int16_t(week_);
        return WeekMove::Cancelled;
    }
    if (unsavedEntries()) {
        const Answer answer = askSaveChangedWeek(port_, week_);
        if (answer == Answer::Cancel || (answer == Answer::Yes && !storeBeforeLeaving())) {
            pool_.CurrentWeek = std::int16_t(week_);
            return WeekMove::Cancelled;
        }
    }
    // Reached on No as well, which drops the entries. load must set week_, or the two numbers stay
    // apart.
    load(target);
    return WeekMove::Moved;
}

} // namespace varno::entry
