// SPDX-License-Identifier: MIT
#pragma once
// Moving the schedule and results dialogs from one week to another with their arrows.
#include <string>

#include "core/user_port.h"
#include "dialogs/dialog_ids.h"

namespace varno::entry {

// Control ids of the two week arrows.
inline constexpr int WeekUpId = dialog_ids::WeekUp;
inline constexpr int WeekDownId = dialog_ids::WeekDown;

// One arrow step from `week` over the league's `weeksOffered` weeks: the last goes on to
// 1 and 1 back to the last (17 in 1995, 18 in the NFL). A week outside them (a damaged
// settings file) is first taken as 1.
int steppedWeek(int week, int delta, int weeksOffered);

std::string weekChangedText(int oldWeek);

// The question asked when the arrows leave a week with unsaved entries: beep first,
// Yes/No/Cancel with the question icon.
Answer askSaveChangedWeek(UserPort& port, int oldWeek);

} // namespace varno::entry
