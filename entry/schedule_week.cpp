// SPDX-License-Identifier: MIT
#include "entry/schedule_week.h"

namespace varno::entry {

// Moves one week between the pool's schedule and the numbered box texts, and holds the rules that
// apply to the boxes in between. Slots count from 0 and games from 1, so both loops pass slot + 1
// to the box id helpers. The same range test, isGamesOffered, decides which count a loaded week
// has checked, where the focus wraps and whether a store goes ahead.
bool scheduleColumnShown(int game, int checkedGames, const League& league) {
    return game <= league.fewestGamesPerWeek || game <= checkedGames;
}

int nextTeamBox(int boxId, int checkedGames, const League& league) {
    // A count of 0 falls back to the league's fewest games. With 12 games checked the last home
    // box is 242 + 2 * 11 + 1 = 265, so box 265 gives 266 and wraps to 242.
    const int lastGame =
        isGamesOffered(checkedGames, league) ? checkedGames : league.fewestGamesPerWeek;
    const int next = boxId + 1;
    if (next > homeBoxId(lastGame) || !isTeamBox(next))
        return sched_ids::FirstBox;
    return next;
}

bool isAcceptedTeamName(std::string_view text, const League& league) {
    return text.empty() || text == NoTeamPlaceholder || league.teamIdExact(text) != NoTeam;
}

ScheduleWeek loadScheduleWeek(const PoolSchedule& schedule, int week) {
    const League& league = schedule.league();
    ScheduleWeek entries;
    for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
        const GameRecord& game = schedule.game(week, slot);
        entries.text(visitorBoxId(slot + 1)) = std::string(league.teamText(game.visitor()));
        entries.text(homeBoxId(slot + 1)) = std::string(league.teamText(game.home()));
    }
    const int games = schedule.gamesPerWeek(week);
    entries.checkedGames = isGamesOffered(games, league) ? games : 0;
    return entries;
}

std::optional<int> firstInvalidTeamBox(const ScheduleWeek& week, const League& league) {
    for (int id = sched_ids::FirstBox; id <= homeBoxId(league.slotsPerWeek); ++id) {
        if (!isAcceptedTeamName(week.text(id), league))
            return id;
    }
    return std::nullopt;
}

bool storeScheduleWeek(PoolSchedule& schedule, int week, const ScheduleWeek& entries,
                       UserPort& port) {
    // Tested before the first write, so a refused store leaves the week's teams and the dirty flag
    // untouched.
    if (!isGamesOffered(entries.checkedGames, schedule.league())) {
        port.say(InvalidGameCountText, MessageIcon::Stop);
        return false;
    }
    schedule.setGamesPerWeek(week, entries.checkedGames);
    for (int slot = 0; slot < schedule.league().slotsPerWeek; ++slot) {
        GameRecord& game = schedule.game(week, slot);
        // "---" is no abbreviation's prefix, so it stores as no team like an empty box.
        game.setVisitorFromText(entries.text(visitorBoxId(slot + 1)));
        game.setHomeFromText(entries.text(homeBoxId(slot + 1)));
    }
    schedule.ScheduleDirty = true;
    return true;
}

} // namespace varno::entry
