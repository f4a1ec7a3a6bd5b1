// SPDX-License-Identifier: MIT
#pragma once
// The season's games as the picks program carries them: the league, the season's year and
// each week's games in their slots. They come from one of two places:
// - the table built into the program, the 1995 season: 17 weeks of 15 slots, each slot two
//   16-bit little-endian numbers (visitor, home) of which only the low byte counts, 255
//   marking an empty slot, empty slots after a week's games. Slot s of week w lies at byte
//   (w - 1) * 60 + s * 4; the table takes 1020 bytes of its 1024;
// - a pool's schedule the administrator hands out (picks/season_file.h): its league, its
//   weeks, and each week's games in the pool's own slots.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/league.h"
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
    // The built-in table; nothing when the bytes are too few to hold it.
    static std::optional<CompanionSchedule> fromBytes(std::string_view bytes);
    // A season handed out: the weeks the league offers, each week as many games as the
    // schedule gives it (at most the league's slots), in the schedule's slots.
    static CompanionSchedule fromSchedule(const PoolSchedule& schedule);

    const League& league() const { return *league_; }
    // The season's year: 1995 for the built-in table.
    int season() const { return season_; }
    // Whether the games are a season handed out rather than the built-in table.
    bool handedOut() const { return handedOut_; }
    // The weeks a player can pick: 1..weeks().
    int weeks() const { return league_->weeksOffered; }
    // The most games a week of the league holds: the rows of the picks dialog.
    int slotsPerWeek() const { return league_->slotsPerWeek; }

    // The low bytes of slot s of week w as stored: a team, 255 for an empty slot, or
    // whatever else the table holds.
    std::uint8_t visitorByte(int week, int slot) const { return byteAt(week, slot, 0); }
    std::uint8_t homeByte(int week, int slot) const { return byteAt(week, slot, 1); }
    // The team a pick of that side takes: a number that is no team of the league (in
    // 1995, one above 30) counts as no team.
    TeamId visitor(int week, int slot) const { return asTeam(visitorByte(week, slot)); }
    TeamId home(int week, int slot) const { return asTeam(homeByte(week, slot)); }
    // The built-in table: the slots before the first one whose visitor is empty, 15 when
    // none is. A season handed out: the schedule's games of the week.
    int gamesInWeek(int week) const;

private:
    CompanionSchedule(const League& league, int season, bool handedOut);
    std::uint8_t byteAt(int week, int slot, int side) const;
    std::uint8_t& byteAt(int week, int slot, int side);
    TeamId asTeam(std::uint8_t value) const { return league_->isTeam(value) ? value : NoTeam; }

    const League* league_;
    int season_;
    bool handedOut_;
    // Visitor and home of every slot of every stored week; EmptySlot where none is.
    std::array<std::uint8_t, std::size_t(WeeksInFile* MaxSlotsPerWeek * 2)> bytes_;
    std::array<int, WeeksInFile> games_{};
};

// What a week shows: its games and their two teams' abbreviations (empty for a slot
// without a team), in the schedule's order, and the league they are teams of.
struct CompanionWeek {
    int week = 1;
    int games = 0;
    // The most games a week of the league holds: the rows the dialogs have.
    int slotCount = CompanionSlots;
    const League* league = &league1995();
    std::array<TeamId, MaxSlotsPerWeek> visitors{};
    std::array<TeamId, MaxSlotsPerWeek> homes{};
    std::array<std::string, MaxSlotsPerWeek> visitorTexts;
    std::array<std::string, MaxSlotsPerWeek> homeTexts;
};
CompanionWeek weekOf(const CompanionSchedule& schedule, int week);

// A pick's abbreviation; nothing for no pick or a number that is no team of the league.
inline std::string_view pickText(const League& league, TeamId pick) {
    return league.isTeam(pick) ? league.teamText(pick) : std::string_view();
}

// The table for a schedule's weeks 1..17: each week's games in their slots, the rest of
// its slots empty, the four bytes after the table zero.
CompanionTable companionTable(const PoolSchedule& schedule);

} // namespace varno::picks
