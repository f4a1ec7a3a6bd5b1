// SPDX-License-Identifier: MIT
#include "roster/deleted_players_session.h"

#include "core/players_file.h"
#include "roster/roster_texts.h"

namespace varno::roster {

// Puts a deleted player back among the active ones, or drops his record. open() has to succeed
// before the names are of use; restore() and purge() then look the selected name up again, mark
// the pool changed and rebuild the names. They return false once the last deleted player is gone;
// a missing selection or an unknown name gives true and changes nothing.
DeletedPlayersSession::DeletedPlayersSession(Pool& pool, UserPort& port)
    : pool_(pool), port_(port) {}

bool DeletedPlayersSession::open() {
    if (!ensureDeletedList(pool_, port_) || !pool_.deleted || pool_.deleted->count() == 0) {
        port_.say(NoDeletedPlayers, MessageIcon::Information, MessageButtons::Ok, true);
        return false;
    }
    names_ = DeletedNameList(pool_.deleted.get());
    return true;
}

bool DeletedPlayersSession::restore(const std::optional<std::string>& selected) {
    if (!selected) {
        port_.say(SelectFirst, MessageIcon::Information, MessageButtons::Ok, true);
        return true;
    }
    std::size_t index = 0;
    if (!pool_.deleted || !pool_.deleted->search(*selected, index))
        return true;
    // With no active list yet, one is created to take the restored record.
    if (!pool_.players)
        pool_.players = std::make_unique<PlayerList>(30, 30);
    if (pool_.players->find(*selected) != nullptr)
        return true; // adding and renaming keep the names of deleted players free
    std::unique_ptr<Streamable> item = pool_.deleted->takeAt(index);
    static_cast<PlayerRecord&>(*item).setActive(true);
    pool_.players->insert(std::move(item));
    pool_.PlayersDirty = true;
    port_.say(withName(Restored, *selected), MessageIcon::Information);

    if (pool_.deleted->count() == 0) {
        // Rebuilt from the file when next needed; the window saves on the way out.
        pool_.deleted.reset();
        names_.clear();
        return false;
    }
    names_ = DeletedNameList(pool_.deleted.get());
    saveAndReload(pool_, port_);
    return true;
}

bool DeletedPlayersSession::purge(const std::optional<std::string>& selected) {
    if (!selected) {
        port_.say(SelectFirst, MessageIcon::Information, MessageButtons::Ok, true);
        return true;
    }
    // Yes is the default answer here, while deleting a player defaults to No.
    if (port_.say(withName(PurgeQuestion, *selected), MessageIcon::Stop, MessageButtons::YesNo,
                  true, Answer::Yes) != Answer::Yes)
        return true;
    std::size_t index = 0;
    if (!pool_.deleted || !pool_.deleted->search(*selected, index))
        return true;
    // The returned owner is not kept, so the record is destroyed here.
    pool_.deleted->takeAt(index);
    pool_.PlayersDirty = true;
    if (pool_.deleted->count() == 0) {
        names_.clear();
        return false;
    }
    names_ = DeletedNameList(pool_.deleted.get());
    return true;
}

} // namespace varno::roster
