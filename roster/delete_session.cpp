// SPDX-License-Identifier: MIT
#include "roster/delete_session.h"

#include <algorithm>

#include "roster/roster_texts.h"

namespace varno::roster {

// Moves a chosen player from the active list to the deleted one after a question. choose() fills
// the buffer from his record and deleteShown() works from the pool name in that buffer, so a
// choice has to come first. The names are collected once here; a deletion then takes the player's
// name out of them.
DeleteSession::DeleteSession(Pool& pool, UserPort& port) : pool_(pool), port_(port) {
    if (ActivePlayerCount(pool_) > 0)
        names_ = RosterNameList(pool_.players.get());
}

bool DeleteSession::choose(const std::string& poolName) {
    const PlayerRecord* record = pool_.players ? pool_.players->find(poolName) : nullptr;
    if (record == nullptr)
        return false;
    shown_ = RosterEntryBuffer::of(*record);
    return true;
}

bool DeleteSession::deleteShown() {
    const std::string name = shown_.poolName;
    if (name.empty()) {
        port_.say(SelectFirst, MessageIcon::Information, MessageButtons::Ok, true);
        return false;
    }
    // The buffer holds a name and no position, so the index is looked up at the time of deletion.
    std::size_t index = 0;
    if (!pool_.players || !pool_.players->search(name, index))
        return false;
    if (port_.say(withName(DeleteQuestion, name), MessageIcon::Question, MessageButtons::YesNo,
                  true, Answer::No) != Answer::Yes)
        return false;

    PlayerList& deleted = deletedList(pool_, port_);
    std::unique_ptr<Streamable> item = pool_.players->takeAt(index);
    static_cast<PlayerRecord&>(*item).setActive(false);
    if (std::size_t old = 0; deleted.search(name, old))
        deleted.takeAt(old); // the record deleted now replaces an older one of that name
    deleted.insert(std::move(item));
    pool_.PlayersDirty = true;
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    shown_.clear();
    return true;
}

} // namespace varno::roster
