// SPDX-License-Identifier: MIT
#include "entry/spread_session.h"

#include "dialogs/help_request.h"

namespace varno::entry {

SpreadSession::SpreadSession(Pool& pool, UserPort& port, int week)
    : pool_(pool), port_(port), week_(week), rows_(loadSpreadRows(pool.schedule, week)) {}

std::string SpreadSession::visitorLabel(int game) const {
    return std::string(league().teamText(pool_.schedule.game(week_, game - 1).visitor()));
}

std::string SpreadSession::homeLabel(int game) const {
    return std::string(league().teamText(pool_.schedule.game(week_, game - 1).home()));
}

void SpreadSession::chooseFavourite(int game, Favourite favourite) {
    if (inWeek(game))
        rows_[std::size_t(game - 1)].favourite = favourite;
}

void SpreadSession::editPoints(int game, std::string text) {
    if (inWeek(game))
        rows_[std::size_t(game - 1)].points = std::move(text);
}

bool SpreadSession::checkPoints(int game) {
    if (!inWeek(game) || spreadPointsAcceptable(row(game).points))
        return true;
    Message message;
    message.text = SpreadRangeText;
    message.caption = InputErrorCaption;
    message.icon = MessageIcon::Information;
    port_.message(message);
    return false;
}

std::optional<int> SpreadSession::confirm() {
    // The file gets what the boxes show before any box is checked, so a refused box
    // does not hold back the spreads of the other games. A failed save keeps the dirty
    // flag, so the program's later saves of a dirty schedule try again; it is told at
    // the first failure of the session.
    storeSpreadRows(pool_.schedule, week_, rows_);
    std::string whyNot;
    pool_.schedule.ScheduleDirty = !SaveScheduleFile(pool_.schedule, pool_.SchedulePath, whyNot);
    if (pool_.schedule.ScheduleDirty)
        pool_.failedSaves.failed(pool_.SchedulePath, whyNot, port_);
    for (int game = 1; game <= games(); ++game) {
        if (!checkPoints(game))
            return game;
    }
    return std::nullopt;
}

bool SpreadSession::help() {
    return varno::showHelpTopic(port_, SpreadHelpTopic);
}

} // namespace varno::entry
