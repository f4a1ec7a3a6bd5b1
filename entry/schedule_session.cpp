// SPDX-License-Identifier: MIT
#include "entry/schedule_session.h"

namespace varno::entry {

ScheduleSession::ScheduleSession(Pool& pool, UserPort& port, int week)
    : WeekSession(pool, port, week) {
    load(week);
}

void ScheduleSession::load(int week) {
    week_ = week;
    entries_ = loadScheduleWeek(pool_.schedule, week);
    saved_ = true;
    show();
}

void ScheduleSession::show() {
    teamEnabled_.fill(false);
    resetTeams();
    currentField_ = sched_ids::FirstBox;
}

void ScheduleSession::focusBox(int boxId) {
    if (isTeamBox(boxId))
        currentField_ = boxId;
}

void ScheduleSession::editBox(int boxId, std::string text) {
    if (!isTeamBox(boxId))
        return;
    currentField_ = boxId;
    if (text.size() > TeamBoxLength)
        text.resize(TeamBoxLength);
    if (entries_.text(boxId) == text)
        return;
    entries_.text(boxId) = std::move(text);
    saved_ = false;
}

void ScheduleSession::clickTeam(TeamId team) {
    if (!league().isTeam(team) || !teamEnabled_[team])
        return;
    teamEnabled_[team] = false;
    const std::string_view caption = league().teamText(team);
    entries_.text(currentField_) = std::string(caption.empty() ? NoTeamPlaceholder : caption);
    currentField_ = nextTeamBox(currentField_, entries_.checkedGames, league());
    saved_ = false;
}

void ScheduleSession::resetTeams() {
    for (TeamId team : league().teams())
        teamEnabled_[team] = true;
}

bool ScheduleSession::chooseGames(int games) {
    if (!isGamesOffered(games, league()))
        return false;
    // The count reaches the schedule before any store and stays even after Cancel, so
    // it is a change the file must get too: the save after the dialog writes it.
    const int before = pool_.schedule.gamesPerWeek(week_);
    pool_.schedule.setGamesPerWeek(week_, games);
    if (before != games)
        pool_.schedule.ScheduleDirty = true;
    const bool changed = before != games || entries_.checkedGames != games;
    entries_.checkedGames = games;
    if (!changed)
        return false;
    saved_ = false;
    show();
    return true;
}

bool ScheduleSession::saveWeek() {
    // A refused store leaves the entries unsaved, so leaving the week still asks.
    if (!storeScheduleWeek(pool_.schedule, week_, entries_, port_))
        return false;
    saved_ = true;
    return true;
}

std::optional<int> ScheduleSession::confirm() {
    if (const auto bad = firstInvalidTeamBox(entries_, league())) {
        port_.say(InvalidTeamNameText, MessageIcon::Information, MessageButtons::Ok, true);
        currentField_ = *bad;
        return bad;
    }
    // Closing after a refused store would drop the week's entries: stay open instead.
    if (!storeScheduleWeek(pool_.schedule, week_, entries_, port_))
        return currentField_;
    saved_ = true;
    return std::nullopt;
}

bool ScheduleSession::storeBeforeLeaving() {
    return storeScheduleWeek(pool_.schedule, week_, entries_, port_);
}

} // namespace varno::entry
