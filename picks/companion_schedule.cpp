// SPDX-License-Identifier: MIT
#include "picks/companion_schedule.h"

#include <algorithm>

namespace varno::picks {

std::optional<CompanionSchedule> CompanionSchedule::fromBytes(std::string_view bytes) {
    if (bytes.size() < CompanionTableUsed)
        return std::nullopt;
    return CompanionSchedule(bytes);
}

CompanionSchedule::CompanionSchedule(std::string_view bytes) {
    std::copy_n(bytes.begin(), CompanionTableUsed, bytes_.begin());
}

std::uint8_t CompanionSchedule::byteAt(int week, int slot, int offset) const {
    if (week < 1 || week > CompanionWeeks || slot < 0 || slot >= CompanionSlots)
        return EmptySlot;
    return bytes_[std::size_t((week - 1) * CompanionSlots * 4 + slot * 4 + offset)];
}

int CompanionSchedule::gamesInWeek(int week) const {
    for (int slot = 0; slot < CompanionSlots; ++slot)
        if (visitorByte(week, slot) == EmptySlot)
            return slot;
    return CompanionSlots;
}

CompanionWeek weekOf(const CompanionSchedule& schedule, int week) {
    CompanionWeek shown;
    shown.week = week;
    shown.games = schedule.gamesInWeek(week);
    for (int slot = 0; slot < shown.games; ++slot) {
        const auto s = std::size_t(slot);
        shown.visitors[s] = schedule.visitor(week, slot);
        shown.homes[s] = schedule.home(week, slot);
        shown.visitorTexts[s] = std::string(teamText(shown.visitors[s]));
        shown.homeTexts[s] = std::string(teamText(shown.homes[s]));
    }
    return shown;
}

CompanionTable companionTable(const PoolSchedule& schedule) {
    CompanionTable table{};
    for (int week = 1; week <= CompanionWeeks; ++week) {
        const int games = std::clamp(schedule.gamesPerWeek(week), 0, CompanionSlots);
        for (int slot = 0; slot < CompanionSlots; ++slot) {
            const std::size_t at = std::size_t((week - 1) * CompanionSlots * 4 + slot * 4);
            const bool played = slot < games;
            table[at] = played ? schedule.game(week, slot).visitor() : EmptySlot;
            table[at + 2] = played ? schedule.game(week, slot).home() : EmptySlot;
        }
    }
    return table;
}

} // namespace varno::picks
