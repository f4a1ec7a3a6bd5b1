// SPDX-License-Identifier: MIT
#pragma once
// The season's games as the picks program carries them inside itself: 17 weeks of 15
// slots, each slot two 16-bit little-endian numbers (visitor, home) of which only the low
// byte counts, 255 marking an empty slot, empty slots after a week's games. Slot s of
// week w lies at byte (w - 1) * 60 + s * 4; the table takes 1020 bytes of its 1024.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/schedule.h"
#include "core/teams.h"

namespace varno::picks {

inline constexpr int CompanionWeeks = 17;
inline constexpr int CompanionSlots = 15;
inline constexpr std::size_t CompanionTableSize = 1024;
inline constexpr std::size_t CompanionTableUsed = CompanionWeeks * CompanionSlots * 4;
inline constexpr std::uint8_t EmptySlot = 255;

using CompanionTable = std::array<std::uint8_t, CompanionTableSize>;

class CompanionSchedule {
public:
    // Nothing when the bytes are too few to hold the table.
    static std::optional<CompanionSchedule> fromBytes(std::string_view bytes);

    // The low bytes of slot s of week w as stored: a team 1..30, 255 for an empty slot,
    // or whatever else the table holds.
    std::uint8_t visitorByte(int week, int slot) const { return byteAt(week, slot, 0); }
    std::uint8_t homeByte(int week, int slot) const { return byteAt(week, slot, 2); }
    // The team a pick of that side takes: a number above 30 counts as no team.
    TeamId visitor(int week, int slot) const { return asTeam(visitorByte(week, slot)); }
    TeamId home(int week, int slot) const { return asTeam(homeByte(week, slot)); }
    // The slots before the first one whose visitor is empty; 15 when none is.
    int gamesInWeek(int week) const;

private:
    explicit CompanionSchedule(std::string_view bytes);
    std::uint8_t byteAt(int week, int slot, int offset) const;
    static TeamId asTeam(std::uint8_t value) { return value > LastTeam ? NoTeam : value; }

    std::array<std::uint8_t, CompanionTableUsed> bytes_{};
};

// What a week shows: its games and their two teams' abbreviations (empty for a slot
// without a team), in the table's order.
struct CompanionWeek {
    int week = 1;
    int games = 0;
    std::array<TeamId, CompanionSlots> visitors{};
    std::array<TeamId, CompanionSlots> homes{};
    std::array<std::string, CompanionSlots> visitorTexts;
    std::array<std::string, CompanionSlots> homeTexts;
};
CompanionWeek weekOf(const CompanionSchedule& schedule, int week);

// The table for a schedule's weeks 1..17: each week's games in their slots, the rest of
// its slots empty, the four bytes after the table zero.
CompanionTable companionTable(const PoolSchedule& schedule);

} // namespace varno::picks
