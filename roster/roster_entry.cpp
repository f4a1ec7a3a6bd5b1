// SPDX-License-Identifier: MIT
#include "roster/roster_entry.h"

#include "core/players_file.h"
#include "core/players_load.h"
#include "roster/roster_texts.h"

namespace varno::roster {

namespace {

// Turns player records into the texts and pool-name lists the dialogs show, and holds the save and
// deleted-list steps they share. A null list gives no names, and a pool without a player list
// counts 0. saveAndReload leaves its outcome in PlayersDirty, and deletedList stores what it makes
// in the pool, so both act through the shared Pool.
void cut(std::string& text, std::size_t size) {
    // The size counts the terminator: with 6, "ABCDEFG" keeps "ABCDE". It must be at least 1, or
    // the unsigned subtraction wraps.
    if (text.size() > size - 1)
        text.resize(size - 1);
}

} // namespace

void RosterEntryBuffer::limit() {
    cut(fullName, FullNameSize);
    cut(address, AddressSize);
    cut(phone, PhoneSize);
    cut(fax, FaxSize);
    cut(poolName, PoolNameSize);
}

RosterEntryBuffer RosterEntryBuffer::of(const PlayerRecord& record) {
    return {record.fullName(), record.address(), record.phone(), record.fax(), record.poolName()};
}

std::vector<std::string> RosterNameList(const PlayerList* players) {
    std::vector<std::string> names;
    if (players == nullptr)
        return names;
    for (std::size_t i = 0; i < players->count(); ++i) {
        std::string name = players->player(i).poolName();
        if (name != ConsensusPoolName)
            names.push_back(std::move(name));
    }
    return names; // the list is sorted by pool name already
}

std::vector<std::string> DeletedNameList(const PlayerList* deleted) {
    std::vector<std::string> names;
    if (deleted == nullptr)
        return names;
    for (std::size_t i = 0; i < deleted->count(); ++i)
        names.push_back(deleted->player(i).poolName());
    return names;
}

std::string withName(const char* pattern, std::string_view name) {
    std::string text = pattern;
    // The first "%s" alone is replaced; a pattern without one comes back unchanged.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

int recordCount(const Pool& pool) {
    return pool.players ? static_cast<int>(pool.players->count()) : 0;
}

int ActivePlayerCount(const Pool& pool) {
    return pool.players ? pool.players->ActivePlayerCount() : 0;
}

void saveAndReload(Pool& pool, UserPort& port) {
    std::string whyNot;
    if (!SavePlayersFile(pool, whyNot)) {
        port.say(changesKeptText(pool.PlayersFilePath, whyNot), MessageIcon::Stop,
                 MessageButtons::Ok, true);
        pool.PlayersDirty = true;
        return;
    }
    // Only Stop leaves the flag set, and afterRosterCommand then saves again after the next
    // command.
    pool.PlayersDirty = LoadPlayersFile(pool, port) == PlayersFileLoad::Stop;
}

PlayerList& deletedList(Pool& pool, UserPort& port) {
    // Either test failing leads to a new empty list, so the dereference below has an object.
    if (!ensureDeletedList(pool, port) || !pool.deleted) {
        pool.deleted = std::make_unique<PlayerList>(30, 30);
        pool.DeletedListPath = pool.PlayersFilePath;
    }
    return *pool.deleted;
}

} // namespace varno::roster
