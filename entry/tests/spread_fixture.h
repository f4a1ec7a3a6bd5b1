// SPDX-License-Identifier: MIT
#pragma once
// The week the point-spread tests work on, shared by the session's and the dialog's
// tests: week 8 with thirteen games, a visitor and a home favourite and pick 'em in
// games 1 to 3, and spreads left in the two unused slots.
#include "core/schedule.h"
#include "core/user_port.h"

namespace varno::entry::spread_fixture {

inline void fillSpreadWeek(PoolSchedule& schedule) {
    schedule.setGamesPerWeek(8, 13);
    for (int slot = 0; slot < league1995().slotsPerWeek; ++slot) {
        schedule.game(8, slot).setVisitor(TeamId(slot + 1));
        schedule.game(8, slot).setHome(TeamId(slot + 16));
    }
    schedule.game(8, 0).setSpread(3.5);
    schedule.game(8, 1).setSpread(103.5);
    schedule.game(8, 13).setSpread(2.5);
    schedule.game(8, 14).setSpread(104.0);
}

// What leaving a points box that holds no whole spread says.
inline Message rangeMessage() {
    Message m;
    m.text = "Point spread must be in the range 0.0 to 99.5";
    m.caption = "Input Error";
    m.icon = MessageIcon::Information;
    return m;
}

} // namespace varno::entry::spread_fixture
