// SPDX-License-Identifier: MIT
#include "entry/schedule_week.h"

namespace varno::entry {

bool scheduleColumnShown(int game, int checkedGames) {
    return game <= MinGames || game <= checkedGames;
}

int nextTeamBox(int boxId, int checkedGames) {
    const int lastGame = checkedGames >= MinGames ? checkedGames : MinGames;
    const int next = boxId + 1;
    if (next > homeBoxId(lastGame) || !isTeamBox(next))
        return sched_ids::FirstBox;
    return next;
}

bool isAcceptedTeamName(std::string_view text) {
    return text.empty() || text == NoTeamPlaceholder || teamIdExact(text) != NoTeam;
}

ScheduleWeek loadScheduleWeek(const PoolSchedule& schedule, int week) {
    ScheduleWeek entries;
    for (int slot = 0; slot < SlotsPerWeek; ++slot) {
        const GameRecord& game = schedule.game(week, slot);
        entries.text(visitorBoxId(slot + 1)) = std::string(teamText(game.visitor()));
        entries.text(homeBoxId(slot + 1)) = std::string(teamText(game.home()));
    }
    const int games = schedule.gamesPerWeek(week);
    entries.checkedGames = games >= MinGames && games <= MaxGames ? games : 0;
    return entries;
}

std::optional<int> firstInvalidTeamBox(const ScheduleWeek& week) {
    for (int id = sched_ids::FirstBox; id <= sched_ids::LastBox; ++id) {
        if (!isAcceptedTeamName(week.text(id)))
            return id;
    }
    return std::nullopt;
}

bool storeScheduleWeek(PoolSchedule& schedule, int week, const ScheduleWeek& entries,
                       UserPort& port) {
    if (entries.checkedGames < MinGames || entries.checkedGames > MaxGames) {
        port.say(InvalidGameCountText, MessageIcon::Stop);
        return false;
    }
    schedule.setGamesPerWeek(week, entries.checkedGames);
    for (int slot = 0; slot < SlotsPerWeek; ++slot) {
        GameRecord& game = schedule.game(week, slot);
        // "---" is no abbreviation's prefix, so it stores as no team like an empty box.
        game.setVisitorFromText(entries.text(visitorBoxId(slot + 1)));
        game.setHomeFromText(entries.text(homeBoxId(slot + 1)));
    }
    schedule.ScheduleDirty = true;
    return true;
}

} // namespace varno::entry
