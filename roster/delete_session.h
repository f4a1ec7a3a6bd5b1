// SPDX-License-Identifier: MIT
#pragma once
// DELETE_DLG without its controls: choose an active player, see his data, delete him.
// Deleted players keep their records and picks in the deleted list.
#include <string>
#include <vector>

#include "core/pool.h"
#include "core/user_port.h"
#include "roster/roster_entry.h"

namespace varno::roster {

class DeleteSession {
public:
    DeleteSession(Pool& pool, UserPort& port);

    const std::vector<std::string>& names() const { return names_; }
    int activePlayerCount() const { return ActivePlayerCount(pool_); }

    // A list event with this name selected: shows the player. False when not found.
    bool choose(const std::string& poolName);
    // What statics 102..106 show.
    const RosterEntryBuffer& shown() const { return shown_; }

    // "&Delete": asks first (No is the default). True when a player was deleted; the
    // dialog then shows nothing and the list lacks his name.
    bool deleteShown();

private:
    Pool& pool_;
    UserPort& port_;
    std::vector<std::string> names_;
    RosterEntryBuffer shown_;
};

} // namespace varno::roster
