// SPDX-License-Identifier: MIT
#pragma once
// The five text fields of one player as the roster dialogs show them, the pool-name
// lists of their list boxes, and the shared steps of the dialogs.
#include <string>
#include <string_view>
#include <vector>

#include "core/player_record.h"
#include "core/pool.h"
#include "core/user_port.h"

namespace varno::roster {

struct RosterEntryBuffer {
    // Room including the terminator, in dialog order.
    static constexpr std::size_t FullNameSize = 80;
    static constexpr std::size_t AddressSize = 80;
    static constexpr std::size_t PhoneSize = 15;
    static constexpr std::size_t FaxSize = 15;
    static constexpr std::size_t PoolNameSize = 6;

    std::string fullName;
    std::string address;
    std::string phone;
    std::string fax;
    std::string poolName;

    void clear() { *this = {}; }
    // Each field cut to its size less the terminator, as the edit controls limit them.
    void limit();
    static RosterEntryBuffer of(const PlayerRecord& record);
    bool operator==(const RosterEntryBuffer&) const = default;
};

// Pool names of every active record but the one named exactly "CONS", sorted.
std::vector<std::string> RosterNameList(const PlayerList* players);
// Pool names of every deleted record, sorted.
std::vector<std::string> DeletedNameList(const PlayerList* deleted);

// "%s" of a message filled in.
std::string withName(const char* pattern, std::string_view name);

// Records in the player list; 0 without one.
int recordCount(const Pool& pool);
int ActivePlayerCount(const Pool& pool);

// Saves the players file and loads it again; PlayersDirty takes the reload's result.
// When the save fails nothing is reloaded over the changes, PlayersDirty stays set and
// the user is told.
void saveAndReload(Pool& pool, UserPort& port);

// The deleted-player list, built from the players file when there is none yet; an
// empty list when the file holds none.
PlayerList& deletedList(Pool& pool, UserPort& port);

} // namespace varno::roster
