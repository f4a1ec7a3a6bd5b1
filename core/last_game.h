// SPDX-License-Identifier: MIT
#pragma once
// On which day the week's tiebreaker game (its last game) is played, so that a text can
// call it "the Monday game" where it is one and "the last game" where it is not. Every
// 1995 week ends on a Monday night; an NFL week may end on a Sunday (week 18), a
// Saturday or a Thursday, and its games carry their kickoff dates.
#include <optional>

#include "core/schedule.h"

namespace varno {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The day of the week of a Gregorian date written yyyymmdd; nothing for a date that is
// not one (0 = unknown, month 13, February 30).
std::optional<Weekday> weekdayOf(int yyyymmdd);

// Whether a week's last game is a Monday game: always in a league whose games carry no
// kickoff (1995); otherwise only where its kickoff's date is known and a Monday, so that
// no text calls a game of an unknown day a Monday game.
bool isMondayGame(const GameRecord& lastGame);
// The same for the week's last game; a week without games counts as a Monday week (its
// texts name no game).
bool lastGameOnMonday(const PoolSchedule& schedule, int week);

// A text about the week's last game in its two wordings: where it is a Monday game
// (every 1995 week), and where it is played on another day.
struct LastGameText {
    const char* monday;
    const char* other;
    constexpr const char* of(bool onMonday) const { return onMonday ? monday : other; }
};

} // namespace varno
