// SPDX-License-Identifier: MIT
#pragma once
// Rules of the three small prompts shared by many commands: the week prompt with its
// handling of the CurrentWeek, the one-line text prompt and the two-team choice.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/schedule.h"
#include "core/user_port.h"

namespace varno {

inline constexpr const char* InvalidWeekText = "Invalid number!";

// Every function below takes the pool's last offered week (its league's `weeksOffered`:
// 17 in 1995, 18 in the NFL); left out, it is the 1995 league's.

// Prompt strings of the week prompts 0..8 with the last offered week filled in; the
// empty text for another number.
std::string weekPromptText(int promptNumber, int lastWeek = WeeksOffered);

// The edit text read as an unsigned decimal number (surrounding blanks allowed);
// nothing when it holds anything else.
std::optional<unsigned> readUnsigned(std::string_view text);

// Every week arrow comes round at the ends: above the last offered week to 1, below 1
// to the last offered week; a week in between stays.
int wrapWeek(long long week, int lastWeek = WeeksOffered);

// One press of an arrow: the text read as a number (0 when it is none), plus delta
// (+1 up, -1 down), above the last week wraps to 1, 0 or below to the last week.
int stepWeek(std::string_view editText, int delta, int lastWeek = WeeksOffered);

// OK's check: a number from 1 to the last offered week.
bool isValidWeekText(std::string_view editText, int lastWeek = WeeksOffered);

// Runs the week prompt through the port and keeps the CurrentWeek as the program does:
// returns 1 (OK) or 2 (cancelled). A CurrentWeek outside 1..lastWeek is offered as 1; OK sets
// it from the text (1 when it is not a number); Cancel sets it to 1. `changed` is called
// after each of these, so whatever shows the week follows, the offered 1 included.
int weekPrompt(UserPort& port, int promptNumber, std::int16_t& currentWeek,
               const std::function<void()>& changed = {}, int lastWeek = WeeksOffered);

// The text prompt's result: at most size - 1 characters of the edit text.
std::string clipToSize(std::string_view text, int size);

// Which buttons of group 2 are enabled after team t of group 1 was clicked: every team of
// the league but t.
std::array<bool, MaxTeamId + 1> secondGroupEnabled(const League& league, int firstGroupTeam);

} // namespace varno
