// SPDX-License-Identifier: MIT
#pragma once
// The players file's stored form on any device: the signature and a tagged list of
// player records, what a load takes from it and the list a save writes back.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_device.h"
#include "core/player_record.h"

namespace varno {

// Bytes before the stored list: the file signature (a counted string), 7 in 1995.
inline constexpr std::uint64_t PlayersListOffset = 7;
inline std::uint64_t playersListOffset(const League& league) {
    return 2 + league.files.signature.size();
}

// The league's signature and the tagged list: 16 bytes and 541 per record in 1995, 20 and
// 559 in the NFL league. False when a byte failed, and before anything is written when the
// list holds a record of another league (a file that would load as damaged).
bool writePlayersFile(ByteDevice& device, const PlayerList& list,
                      const League& league = league1995());

// What a players file holds after its signature.
struct StoredPlayers {
    // True only when the signature was checked and the file is in the obsolete form
    // instead (core/legacy_players.h); nothing else is read then.
    bool obsolete = false;
    // The file's signature names another league (or it is the obsolete form, which is
    // 1995's, and the pool is of another): the file is that league's players file, and
    // nothing else is read.
    const League* otherLeague = nullptr;
    // The stored records in stored order; slots holding no PlayerRecord are skipped.
    std::vector<std::unique_ptr<PlayerRecord>> records;
    // The stored list's growth parameters (30, 30 when no list was read).
    std::int16_t limit = 30;
    std::int16_t delta = 30;
    // The records stop at damage: the stream failed (a file cut short, an unregistered
    // type), something other than a list follows the signature, the list holds fewer
    // records than its stored count (absent or foreign items, a record of another league
    // among them), or bytes follow the list
    // (a stored count below the records the file holds), or, when it was checked, the
    // signature is not exactly the bytes this program writes for the league (the list is
    // then still read from where the league's list starts, byte 7 in 1995). A file that
    // ends right after its signature is no damage:
    // it is an empty list.
    bool damaged = false;
    // Where the reading stopped: the end of the file unless it is damaged.
    std::uint64_t readTo = 0;
    // Records that repeated an earlier record's pool name, renamed to a free one so that
    // both stay (files written before pool names had to be unique hold such pairs):
    // {stored name, name given}, in stored order. This is damage too (damageFound).
    std::vector<std::pair<std::string, std::string>> renamed;
};
// Reads the stored list of a players file of `league`: after the signature when
// `checkSignature` is set, else from where the list starts without looking at the
// signature.
StoredPlayers readStoredPlayers(ByteDevice& device, bool checkSignature,
                                const League& league = league1995());
// Damaged, or holding repeated pool names.
inline bool damageFound(const StoredPlayers& stored) {
    return stored.damaged || !stored.renamed.empty();
}
// A free pool name for a record that repeats `name`: the name, cut where needed, and a
// number from 2 up, that is not in `taken`.
std::string freePoolName(const std::string& name, const std::set<std::string>& taken);
// The players a damaged file still gave, as the user counts them: active and deleted
// ones, the consensus player left out.
int storedPlayerCount(const StoredPlayers& stored);

// The active records of a stored list, sorted (readStoredPlayers leaves no pool name
// repeated; a list built otherwise loses its repeats).
std::unique_ptr<PlayerList> activePlayersOf(std::vector<std::unique_ptr<PlayerRecord>> records);
// The deleted records whose pool name is not among `active`.
std::unique_ptr<PlayerList> deletedPlayersOf(std::vector<std::unique_ptr<PlayerRecord>> records,
                                             const PlayerList* active);
// The list a save writes: copies of the active players, then of the deleted ones whose
// pool name is still free.
std::unique_ptr<PlayerList> mergedPlayers(const PlayerList& active, const PlayerList* deleted,
                                          std::int16_t limit, std::int16_t delta);
// The same bytes as writePlayersFile of mergedPlayers, written from the two lists' own
// records instead of copies.
bool writeMergedPlayersFile(ByteDevice& device, const PlayerList& active, const PlayerList* deleted,
                            std::int16_t limit, std::int16_t delta,
                            const League& league = league1995());

} // namespace varno
