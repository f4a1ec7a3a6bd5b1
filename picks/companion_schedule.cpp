// SPDX-License-Identifier: MIT
#include "picks/companion_schedule.h"

#include <algorithm>

namespace varno::picks {

// Holds a season as one visitor and one home byte per slot plus a game count per week, filled
// either from a packed table or from a pool's schedule. Both factories start with this constructor
// and then write through the mutable byteAt; readers go through the const one, which weekOf uses
// to build a display copy. companionTable goes the other way, packing a pool's schedule into the
// table layout that fromBytes reads.
CompanionSchedule::CompanionSchedule(const League& league, int season, bool handedOut)
    : league_(&league), season_(season), handedOut_(handedOut) {
    // fromSchedule writes only the slots that have games, so the others must already read as
    // empty.
    bytes_.fill(EmptySlot);
}

std::optional<CompanionSchedule> CompanionSchedule::fromBytes(std::string_view bytes) {
    if (bytes.size() < CompanionTableUsed)
        return std::nullopt;
    CompanionSchedule schedule(league1995(), league1995().defaultSeason, false);
    for (int week = 1; week <= CompanionWeeks; ++week) {
        int& games = schedule.games_[std::size_t(week - 1)];
        games = CompanionSlots;
        for (int slot = 0; slot < CompanionSlots; ++slot) {
            const std::size_t at = std::size_t((week - 1) * CompanionSlots * 4 + slot * 4);
            schedule.byteAt(week, slot, 0) = std::uint8_t(bytes[at]);
            schedule.byteAt(week, slot, 1) = std::uint8_t(bytes[at + 2]);
            // Only the first empty visitor sets the count, since games then no longer equals
            // CompanionSlots; later slots are still stored but not counted.
            if (games == CompanionSlots && std::uint8_t(bytes[at]) == EmptySlot)
                games = slot;
        }
    }
    return schedule;
}

CompanionSchedule CompanionSchedule::fromSchedule(const PoolSchedule& pool) {
    CompanionSchedule schedule(pool.league(), pool.season(), true);
    for (int week = 1; week <= schedule.weeks(); ++week) {
        // Clamping keeps the slot loop within the league's rows and turns a negative count into no
        // games.
        const int games = std::clamp(pool.gamesPerWeek(week), 0, schedule.slotsPerWeek());
        schedule.games_[std::size_t(week - 1)] = games;
        for (int slot = 0; slot < games; ++slot) {
            schedule.byteAt(week, slot, 0) = pool.game(week, slot).visitor();
            schedule.byteAt(week, slot, 1) = pool.game(week, slot).home();
        }
    }
    return schedule;
}

std::uint8_t CompanionSchedule::byteAt(int week, int slot, int side) const {
    if (week < 1 || week > weeks() || slot < 0 || slot >= slotsPerWeek())
        return EmptySlot;
    return bytes_[std::size_t(((week - 1) * MaxSlotsPerWeek + slot) * 2 + side)];
}

// Unlike the const overload this does not check its arguments, so callers must pass a week and
// slot within the stored range.
std::uint8_t& CompanionSchedule::byteAt(int week, int slot, int side) {
    return bytes_[std::size_t(((week - 1) * MaxSlotsPerWeek + slot) * 2 + side)];
}

int CompanionSchedule::gamesInWeek(int week) const {
    return week < 1 || week > weeks() ? 0 : games_[std::size_t(week - 1)];
}

// For a week out of range the game count is 0, so the loop is skipped and the texts stay empty.
CompanionWeek weekOf(const CompanionSchedule& schedule, int week) {
    CompanionWeek shown;
    shown.week = week;
    shown.games = schedule.gamesInWeek(week);
    shown.slotCount = schedule.slotsPerWeek();
    shown.league = &schedule.league();
    for (int slot = 0; slot < shown.games; ++slot) {
        const auto s = std::size_t(slot);
        shown.visitors[s] = schedule.visitor(week, slot);
        shown.homes[s] = schedule.home(week, slot);
        shown.visitorTexts[s] = std::string(shown.league->teamText(shown.visitors[s]));
        shown.homeTexts[s] = std::string(shown.league->teamText(shown.homes[s]));
    }
    return shown;
}

CompanionTable companionTable(const PoolSchedule& schedule) {
    CompanionTable table{};
    for (int week = 1; week <= CompanionWeeks; ++week) {
        const int games = std::clamp(schedule.gamesPerWeek(week), 0, CompanionSlots);
        for (int slot = 0; slot < CompanionSlots; ++slot) {
            // Week 2, slot 3 starts at 60 + 12 = 72: visitor at 72, home at 74. Bytes 73 and 75,
            // the high halves, keep the zeros from the initialization.
            const std::size_t at = std::size_t((week - 1) * CompanionSlots * 4 + slot * 4);
            const bool played = slot < games;
            table[at] = played ? schedule.game(week, slot).visitor() : EmptySlot;
            table[at + 2] = played ? schedule.game(week, slot).home() : EmptySlot;
        }
    }
    return table;
}

} // namespace varno::picks
