// SPDX-License-Identifier: MIT
#pragma once
// PLAYERS.DTW on disk, no questions asked: saving with the deleted players kept,
// creating a new file, and the deleted list that belongs to the current file (which
// tells of damage it finds). Loading, which may ask, is core/players_load.h; the
// stored form is core/players_format.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/players_format.h"
#include "core/pool.h"
#include "core/user_port.h"

namespace varno {

inline constexpr const char* PlayersFileName = "PLAYERS.DTW";
// Where an obsolete players file is kept, byte for byte, when it is converted.
inline constexpr const char* ObsoletePlayersCopyName = "PLAYERS.OLD";
// A record whose pool name another one has: file, pool name, the free name it keeps.
inline constexpr const char* RepeatedPoolNameText =
    "%s holds two players named %s: one of them is kept as %s.";

// Rewrites pool.PlayersFilePath with the active and the deleted players (building the
// deleted list from the file first when it does not exist). True when written; a failed
// save leaves the previous file whole. False, writing nothing, without a player list,
// over a players file of another league or over a damaged file of which no copy could
// be kept. Damage it finds in the file is
// copied at once and told by the next load.
bool SavePlayersFile(Pool& pool);
// The same; when it fails, `whyNot` says why (see saveFileAtomically).
bool SavePlayersFile(Pool& pool, std::string& whyNot);
// A new file at pool.PlayersFilePath holding only the consensus player of the pool's league;
// pool.players is that list afterwards even when the file cannot be written (false).
bool CreatePlayersFile(Pool& pool);

// Makes pool.deleted hold the deleted players of the current players file, reading the
// file when there is no list yet (or the list came from another file). Only records
// whose pool name no active player has are taken. False, leaving pool.deleted null,
// when the file cannot be read or holds no records at all.
// Damage found in the file on the way is told through `port`.
bool ensureDeletedList(Pool& pool, UserPort& port);

// Also the load's own steps (core/players_load.cpp), so both read and install alike.
// Makes the active ones of `records` pool.players; a deleted list read from another
// file is dropped.
void installPlayers(Pool& pool, std::vector<std::unique_ptr<PlayerRecord>> records);
// A deleted list read from one file never goes into another.
void dropDeletedListOfOtherFile(Pool& pool);
// Why the pool's players are not written over, nor read from, a players file of
// `fileLeague`, another league than the pool's (core/other_league.h).
std::string otherPlayersFileReason(const Pool& pool, const League& fileLeague);
// When `stored`, read from `bytes` (all of pool.PlayersFilePath), shows damage: the file
// as found is copied and the notice waits in pool.damagedFiles.
void notePlayersFileDamage(Pool& pool, const StoredPlayers& stored,
                           const std::vector<std::uint8_t>& bytes);

} // namespace varno
