// SPDX-License-Identifier: MIT
#pragma once
// "PICKDLG" without its controls: what the dialog shows when it opens, and OK's checks in
// their order with their questions. The picks in memory change only when OK gets through
// every check; a dialog cancelled or sent back half-way leaves them as they were.
#include <array>
#include <optional>
#include <string>

#include "core/picks_file.h"
#include "core/user_port.h"
#include "picks/companion_schedule.h"

namespace varno::picks {

enum class Side { None, Visitor, Home };

// The dialog's boxes and buttons.
struct PickForm {
    std::string poolName;
    std::string tiebreaker;
    std::array<Side, MaxSlotsPerWeek> sides{};
};

// The pool name and tiebreaker of the picks in memory (empty boxes without), and each
// game's side whose abbreviation its pick equals (a pick that is no team of the picks'
// league matches no side).
PickForm openingForm(const std::optional<PicksFileRecord>& picks, const CompanionWeek& week);

// Whether slot s shows its visitor or home button: only a side with a team does.
bool showsButton(const CompanionWeek& week, int slot, Side side);

struct PickCheck {
    enum class End { Ok, Cancelled, Stay };
    End end = End::Ok;
    int focusId = 0; // for Stay: the control the user is sent back to
};

// OK: an empty pool name asks whether to enter one; a name that cannot make a file name
// is refused; then a new record of the name and the week is made (a picks file of the
// week's league: 15 picks in 1995, 16 in the NFL league), the tiebreaker and each
// game are checked in turn, and when all pass (End::Ok) it becomes the picks in memory.
PickCheck checkPicks(const PickForm& form, const CompanionWeek& week,
                     std::optional<PicksFileRecord>& picks, UserPort& port);

// The tiebreaker box read as a whole number of 0 or more.
std::optional<int> tiebreakerOf(std::string_view text);

} // namespace varno::picks
