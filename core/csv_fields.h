// SPDX-License-Identifier: MIT
#pragma once
// The field checks the season readers share (core/schedule_csv.h, core/open_data_games.h):
// numbers, half-point spreads, kickoffs and team codes, and how a field is quoted in a
// message.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_record.h"
#include "core/league.h"

namespace varno {

// Enough of a field to recognise it in a message, however long the field is.
inline constexpr std::size_t QuotedFieldLength = 20;
std::string quotedField(std::string_view field, std::size_t length = QuotedFieldLength);
// A whole number and nothing else.
bool parseWholeNumber(std::string_view text, int& value);
bool digitsOnly(std::string_view text);

// Unsigned points as the spread dialog's box takes them: whole points, optionally a point
// and a 0 or 5 (zeros after that change nothing), up to 99.5. False with `why` saying so,
// the field named `name` in it ("bad spread 2x") and shown as `shown` (the field itself
// when empty).
bool parseSpreadPoints(std::string_view field, std::string_view name, double& points,
                       std::string& why, std::string_view shown = {});

// "2025-09-04" as 20250904 and "20:20" as 2020 (the open data's forms); false for
// anything else.
bool parseKickoffDate(std::string_view text, std::int32_t& date);
bool parseKickoffTime(std::string_view text, std::int16_t& time);
// A kickoff from its two fields, each empty where it is not known; false with `why`
// naming the bad field by its column's name ("bad gameday 2025-9-4").
bool parseKickoff(std::string_view date, std::string_view time, std::string_view dateName,
                  std::string_view timeName, Kickoff& out, std::string& why);
// The same back; empty for an unknown date (0) or time (below 0).
std::string kickoffDateText(std::int32_t date);
std::string kickoffTimeText(std::int16_t time);

// The team a file names by the league's code, or by one of the league's import aliases
// (the NFL's LAR for LA, WSH for WAS); NoTeam for anything else.
TeamId importedTeam(const League& league, std::string_view code);

} // namespace varno
