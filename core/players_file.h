#pragma once
// PLAYERS.DTW: loading (with the start-up question and the conversion of an obsolete
// file), saving with the deleted players kept, creating, and writing under a new name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_device.h"
#include "core/player_record.h"
#include "core/pool.h"
#include "core/user_port.h"

namespace varno {

inline constexpr const char* PlayersFileName = "PLAYERS.DTW";
// Where an obsolete players file is kept, byte for byte, when it is converted.
inline constexpr const char* ObsoletePlayersCopyName = "PLAYERS.OLD";
// Bytes before the stored list: the file signature.
inline constexpr std::uint64_t PlayersListOffset = 7;

// Reads pool.PlayersFilePath into pool.players (active players only). False when the
// list is loaded; true when the program must stop (or cannot go on with this file).
// Asks "PLAYERS_Q" when the file is missing and offers to convert an obsolete file.
bool LoadPlayersFile(Pool& pool, UserPort& port);
// Rewrites pool.PlayersFilePath with the active and the deleted players (building the
// deleted list from the file first when it does not exist). True when written; a failed
// save leaves the previous file whole. False, writing nothing, without a player list.
bool SavePlayersFile(Pool& pool);
// A new file at pool.PlayersFilePath holding only the consensus player; pool.players is
// that list afterwards even when the file cannot be written (false).
bool CreatePlayersFile(Pool& pool);
// Writes the active players to pool.PlayersFilePath, asking before it replaces an
// existing file. True when written.
bool WritePlayersFileAs(Pool& pool, UserPort& port);

// Makes pool.deleted hold the deleted players of the current players file, reading the
// file when there is no list yet (or the list came from another file). Only records
// whose pool name no active player has are taken. False, leaving pool.deleted null,
// when the file cannot be read or holds no records at all.
bool ensureDeletedList(Pool& pool);

// The start-up question shown when the players file cannot be opened.
ChoiceDialog playersFileQuestion();
inline constexpr int PlayersQuestionYes = 6;
inline constexpr int PlayersQuestionNo = 7;
inline constexpr int PlayersQuestionBrowse = 1;

// The open-file dialog "Find Players File" (Browse... and the Open command).
FileDialog findPlayersFileDialog();
// The schedule file can never be taken for a players file: true when the name without
// its directory is NFLSCHED.DTW in any letter case.
bool isRefusedPlayersFileName(std::string_view path);

// The stream forms, on any device.
// Signature and the tagged list: 16 + 541 bytes per record. False when a byte failed.
bool writePlayersFile(ByteDevice& device, const PlayerList& list);
// What a players file holds after its signature.
struct StoredPlayers {
    // False only when the signature was checked and refused.
    bool signatureOk = true;
    // The stored records in stored order; slots holding no PlayerRecord are skipped.
    std::vector<std::unique_ptr<PlayerRecord>> records;
    // The stored list's growth parameters (30, 30 when no list was read).
    std::int16_t limit = 30;
    std::int16_t delta = 30;
};
// Reads the stored list: after the signature when `checkSignature` is set (nothing more
// when it is refused), else from byte 7 without looking at the signature.
StoredPlayers readStoredPlayers(ByteDevice& device, bool checkSignature);
// The active records of a stored list, sorted, a repeated pool name dropped.
std::unique_ptr<PlayerList> activePlayersOf(std::vector<std::unique_ptr<PlayerRecord>> records);
// The deleted records whose pool name is not among `active`.
std::unique_ptr<PlayerList> deletedPlayersOf(std::vector<std::unique_ptr<PlayerRecord>> records,
                                             const PlayerList* active);
// The list a save writes: copies of the active players, then of the deleted ones whose
// pool name is still free.
std::unique_ptr<PlayerList> mergedPlayers(const PlayerList& active, const PlayerList* deleted,
                                          std::int16_t limit, std::int16_t delta);

} // namespace varno
