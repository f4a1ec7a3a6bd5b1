// SPDX-License-Identifier: MIT
#pragma once
// What the schedule and results sessions share: the week they show, and moving to
// another week with the arrows. The pool's current week follows every arrow step at
// once; only the release decides, asking first when the shown week has unsaved entries.
#include "core/pool.h"
#include "core/user_port.h"

namespace varno::entry {

// What finishing an arrow press did.
enum class WeekMove { Unchanged, Moved, Cancelled };

class WeekSession {
public:
    virtual ~WeekSession() = default;

    int week() const { return week_; }
    // The pool's league, whose teams, slots and weeks the dialog shows.
    const League& league() const { return pool_.schedule.league(); }
    // The week number the dialog shows: differs from week() while an arrow is held.
    int shownWeekNumber() const { return pool_.CurrentWeek; }

    // An arrow step while the button is held: the pool's current week moves at once.
    void stepWeek(int delta);
    // The arrow was released: asks about unsaved entries and shows the new week, or
    // goes back to the old one on Cancel.
    WeekMove finishWeekChange();

protected:
    // Makes `week` the pool's current week; the derived session loads it.
    WeekSession(Pool& pool, UserPort& port, int week);

    // The shown week has entries that leaving it would drop.
    virtual bool unsavedEntries() const = 0;
    // The user said Yes to keeping them. False when the store was refused: the old week
    // then stays like on Cancel, so the entries the user asked to keep are not dropped.
    virtual bool storeBeforeLeaving() = 0;
    // The shown week is being left for another, before any question: false keeps it as
    // Cancel does (the user has been told why).
    virtual bool leaveWeek() { return true; }
    // Shows `week` afresh; sets week_.
    virtual void load(int week) = 0;

    Pool& pool_;
    UserPort& port_;
    int week_;
};

} // namespace varno::entry
