// SPDX-License-Identifier: MIT
#pragma once
// The spread dialog's state and rules, apart from its controls: the shown week's
// favourites and points, the range check of a points box, and OK's store into the
// schedule and save of the pool's schedule file. The dialog feeds it what the user does
// and shows what it holds.
#include <optional>
#include <string>
#include <vector>

#include "core/pool.h"
#include "core/user_port.h"
#include "entry/spread_entry.h"

namespace varno::entry {

class SpreadSession {
public:
    // Shows `week` as stored. The dialog has no week arrows, so unlike the schedule and
    // results sessions this one leaves the pool's current week alone.
    SpreadSession(Pool& pool, UserPort& port, int week);

    int week() const { return week_; }
    const League& league() const { return pool_.schedule.league(); }
    int games() const { return int(rows_.size()); }
    // Game 1..games() of the week.
    const SpreadRow& row(int game) const { return rows_[std::size_t(game - 1)]; }
    // Visitor and home labels of the game (from the schedule).
    std::string visitorLabel(int game) const;
    std::string homeLabel(int game) const;

    // The dialog keeps controls for every slot and hides those the week lacks; what
    // reaches a game outside the week is ignored.
    void chooseFavourite(int game, Favourite favourite);
    void editPoints(int game, std::string text);

    // The check that leaving a points box runs: false, after the range message, when the
    // box holds an entry that is not a whole spread.
    bool checkPoints(int game);
    // OK: the store and the save, then the check of every box. Nothing when the dialog
    // may close; otherwise the game whose points box takes the focus again.
    std::optional<int> confirm();
    // Help button: false when the topic could not be shown (the user was told).
    bool help();

private:
    bool inWeek(int game) const { return game >= 1 && game <= games(); }

    Pool& pool_;
    UserPort& port_;
    int week_;
    std::vector<SpreadRow> rows_;
};

} // namespace varno::entry
