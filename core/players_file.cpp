// SPDX-License-Identifier: MIT
#include "core/players_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/byte_device.h"
#include "core/format_text.h"
#include "core/other_league.h"
#include "core/players_format.h"
#include "core/windows_1252.h"

namespace varno {

namespace {

bool samePath(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal())
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
}

void dropDeletedList(Pool& pool) {
    pool.deleted.reset();
    pool.DeletedListPath.clear();
}

// The deleted list and the save take the list from where the league's list starts (byte 7
// in 1995), whatever the signature, unless the file is another league's. Damage is judged
// as the load judges it, so a file that loads whole is never taken for damaged.
StoredPlayers readListNotingDamage(Pool& pool, const std::vector<std::uint8_t>& bytes) {
    MemoryDevice file(bytes);
    const League& league = pool.schedule.league();
    StoredPlayers stored = readStoredPlayers(file, true, league);
    if (stored.otherLeague)
        return stored;
    if (!stored.obsolete) {
        notePlayersFileDamage(pool, stored, bytes);
        return stored;
    }
    return readStoredPlayers(file, false, league);
}

void adoptDeletedPlayers(Pool& pool, std::vector<std::unique_ptr<PlayerRecord>> records) {
    pool.deleted = deletedPlayersOf(std::move(records), pool.players.get());
    pool.DeletedListPath = pool.PlayersFilePath;
}

// True when the device holds exactly `bytes` from its start: compared a piece at a time, so
// that a file as this session wrote it costs no room for a copy of it.
bool holdsExactly(ByteDevice& device, const std::vector<std::uint8_t>& bytes) {
    if (device.size() != bytes.size() || !device.seek(0))
        return false;
    std::vector<std::uint8_t> piece(64 * 1024);
    std::size_t have = 0;
    while (have < bytes.size()) {
        const std::size_t got =
            device.read(piece.data(), std::min(piece.size(), bytes.size() - have));
        if (got == 0 || std::memcmp(piece.data(), bytes.data() + have, got) != 0)
            return false;
        have += got;
    }
    std::uint8_t more = 0;
    return device.read(&more, 1) == 0;
}

} // namespace

void dropDeletedListOfOtherFile(Pool& pool) {
    if (pool.deleted && !samePath(pool.DeletedListPath, pool.PlayersFilePath))
        pool.deleted.reset();
}

void notePlayersFileDamage(Pool& pool, const StoredPlayers& stored,
                           const std::vector<std::uint8_t>& bytes) {
    if (!damageFound(stored))
        return;
    const std::string name =
        pathText(std::filesystem::path(pool.PlayersFilePath).filename().string());
    std::string opening;
    if (stored.damaged)
        opening = damageOpening(name, storedPlayerCount(stored), "players");
    for (const auto& [storedName, given] : stored.renamed)
        opening += (opening.empty() ? "" : " ") + formatText(RepeatedPoolNameText, name.c_str(),
                                                             storedName.c_str(), given.c_str());
    pool.damagedFiles.found(pool.PlayersFilePath, bytes, opening);
}

std::string otherPlayersFileReason(const Pool& pool, const League& fileLeague) {
    const std::string name =
        pathText(std::filesystem::path(pool.PlayersFilePath).filename().string());
    return otherLeagueReason(name, "players", fileLeague, pool.schedule.league());
}

void installPlayers(Pool& pool, std::vector<std::unique_ptr<PlayerRecord>> records) {
    pool.players = activePlayersOf(std::move(records));
    dropDeletedListOfOtherFile(pool);
}

bool ensureDeletedList(Pool& pool, UserPort& port) {
    dropDeletedListOfOtherFile(pool);
    if (pool.deleted)
        return true;
    auto bytes = readWholeFile(pool.PlayersFilePath);
    if (!bytes)
        return false;
    StoredPlayers stored = readListNotingDamage(pool, *bytes);
    pool.damagedFiles.tell(port);
    if (stored.records.empty())
        return false;
    adoptDeletedPlayers(pool, std::move(stored.records));
    return true;
}

bool SavePlayersFile(Pool& pool) {
    std::string whyNot;
    return SavePlayersFile(pool, whyNot);
}

bool SavePlayersFile(Pool& pool, std::string& whyNot) {
    // Without a list, a save would write the deleted players alone over the file.
    if (!pool.players) {
        whyNot = "No player list is loaded";
        return false;
    }
    dropDeletedListOfOtherFile(pool);
    const std::string& path = pool.PlayersFilePath;
    std::int16_t limit = 30;
    std::int16_t delta = 30;
    if (auto device = openFileDevice(path, OpenMode::ReadWrite)) {
        // (A players file this session wrote is never empty; an empty one is damage.)
        if (pool.deleted && !pool.lastPlayersWrite.bytes.empty() &&
            holdsExactly(*device, pool.lastPlayersWrite.bytes)) {
            // As this session wrote it: nothing to judge, and the deleted list is here.
            limit = pool.lastPlayersWrite.limit;
            delta = pool.lastPlayersWrite.delta;
        } else {
            device->seek(0);
            const std::vector<std::uint8_t> bytes = readAll(*device);
            // Damaged since it was loaded: copied before this save replaces it.
            StoredPlayers stored = readListNotingDamage(pool, bytes);
            // Another league's players file is never replaced by this pool's players.
            if (stored.otherLeague) {
                whyNot = otherPlayersFileReason(pool, *stored.otherLeague);
                return false;
            }
            limit = stored.limit;
            delta = stored.delta;
            if (!stored.records.empty() && !pool.deleted)
                adoptDeletedPlayers(pool, std::move(stored.records));
        }
    } else if (openFileDevice(path, OpenMode::Read)) {
        // There, but not writable: it stays as it is.
        whyNot = ReadOnlyFileReason;
        return false;
    }
    if (!pool.damagedFiles.maySaveOver(path)) {
        whyNot = DamagedNotCopiedReason;
        return false;
    }
    // The room of the bytes last written takes the new ones: no fresh memory to fault in.
    std::vector<std::uint8_t> room = std::move(pool.lastPlayersWrite.bytes);
    pool.lastPlayersWrite = {};
    room.clear();
    MemoryDevice content(std::move(room));
    if (!writeMergedPlayersFile(content, *pool.players, pool.deleted.get(), limit, delta,
                                pool.schedule.league())) {
        whyNot = NotWrittenReason;
        return false;
    }
    if (!saveFileAtomically(path, content.bytes(), whyNot))
        return false;
    pool.lastPlayersWrite = {content.takeBytes(), limit, delta};
    return true;
}

bool CreatePlayersFile(Pool& pool) {
    pool.players = std::make_unique<PlayerList>(20, 10);
    const League& league = pool.schedule.league();
    pool.players->insert(makeConsensusPlayer(league));
    if (!pool.damagedFiles.maySaveOver(pool.PlayersFilePath))
        return false;
    bool written = saveFileAtomically(pool.PlayersFilePath, [&](ByteDevice& device) {
        return writePlayersFile(device, *pool.players, league);
    });
    // A fresh file has no deleted players, whatever file held the old list.
    if (written)
        dropDeletedList(pool);
    return written;
}

} // namespace varno
