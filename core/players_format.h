#pragma once
// The players file's stored form on any device: the signature and a tagged list of
// player records, what a load takes from it and the list a save writes back.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/byte_device.h"
#include "core/player_record.h"

namespace varno {

// Bytes before the stored list: the file signature.
inline constexpr std::uint64_t PlayersListOffset = 7;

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
    // The records stop at damage: the stream failed (a file cut short, an unregistered
    // type), something other than a list follows the signature, the list holds fewer
    // records than its stored count (absent or foreign items), or bytes follow the list
    // (a stored count below the records the file holds). A file that ends right after
    // its signature is no damage: it is an empty list.
    bool damaged = false;
};
// Reads the stored list: after the signature when `checkSignature` is set (nothing more
// when it is refused), else from byte 7 without looking at the signature.
StoredPlayers readStoredPlayers(ByteDevice& device, bool checkSignature);
// The players a damaged file still gave, as the user counts them: active and deleted
// ones, the consensus player left out.
int storedPlayerCount(const StoredPlayers& stored);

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
