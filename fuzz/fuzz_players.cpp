// SPDX-License-Identifier: MIT
// Any bytes as a players file of each league: reading never goes past what is there, a
// file of another league gives no records, a load that is not damaged has read every byte,
// what is read is all of the pool's league and is written back sorted, one record of the
// league's size each (541 bytes in 1995, 559 in the NFL league), and what is written reads
// back whole, without damage; the lists written without copies give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/object_stream.h"
#include "core/players_format.h"

using namespace varno;

namespace {

void checkPlayersFile(const std::vector<std::uint8_t>& bytes, bool checkSignature,
                      const League& league) {
    const std::size_t size = bytes.size();
    MemoryDevice file(bytes);
    StoredPlayers stored = readStoredPlayers(file, checkSignature, league);
    if (stored.otherLeague && (!stored.records.empty() || stored.otherLeague == &league))
        std::abort();
    if (stored.obsolete || stored.otherLeague)
        return;
    for (const auto& record : stored.records)
        if (&record->league() != &league)
            std::abort();
    // Bytes left unread are damage: a save would drop them.
    if (!stored.damaged && stored.readTo < size)
        std::abort();
    std::vector<std::unique_ptr<PlayerRecord>> copies;
    for (const auto& record : stored.records)
        copies.push_back(std::make_unique<PlayerRecord>(*record));
    auto active = activePlayersOf(std::move(stored.records));
    auto deleted = deletedPlayersOf(std::move(copies), active.get());
    (void)active->ActivePlayerCount();
    auto merged = mergedPlayers(*active, deleted.get(), stored.limit, stored.delta);

    MemoryDevice out;
    if (!writePlayersFile(out, *merged, league))
        std::abort();
    if (out.bytes().size() !=
        playersListOffset(league) + 9 + (2 + PlayerRecord::storedSize(league)) * merged->count())
        std::abort();
    // The save writes the two lists without copying them: the bytes must not differ.
    MemoryDevice uncopied;
    if (!writeMergedPlayersFile(uncopied, *active, deleted.get(), stored.limit, stored.delta,
                                league) ||
        uncopied.bytes() != out.bytes())
        std::abort();
    MemoryDevice back(out.bytes());
    StoredPlayers again = readStoredPlayers(back, true, league);
    if (again.damaged || again.records.size() != merged->count())
        std::abort();
    for (std::size_t i = 1; i < again.records.size(); ++i)
        if (SortedCollection::compareKeys(again.records[i - 1]->poolName(),
                                          again.records[i]->poolName()) >= 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (const League* league : knownLeagues())
        for (bool checkSignature : {true, false})
            checkPlayersFile(bytes, checkSignature, *league);
    return 0;
}
