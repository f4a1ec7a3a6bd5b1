// SPDX-License-Identifier: MIT
// Any bytes as a players file: reading never goes past what is there, a load that is not
// damaged has read every byte, what is read is written back sorted, one record of 541 bytes each,
// and what is written reads back whole, without damage; the lists written without copies
// give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/object_stream.h"
#include "core/players_format.h"

using namespace varno;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (bool checkSignature : {true, false}) {
        MemoryDevice file(bytes);
        StoredPlayers stored = readStoredPlayers(file, checkSignature);
        if (stored.obsolete)
            continue;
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
        if (!writePlayersFile(out, *merged))
            std::abort();
        if (out.bytes().size() != 16 + 541 * merged->count())
            std::abort();
        // The save writes the two lists without copying them: the bytes must not differ.
        MemoryDevice uncopied;
        if (!writeMergedPlayersFile(uncopied, *active, deleted.get(), stored.limit, stored.delta) ||
            uncopied.bytes() != out.bytes())
            std::abort();
        MemoryDevice back(out.bytes());
        StoredPlayers again = readStoredPlayers(back, true);
        if (again.damaged || again.records.size() != merged->count())
            std::abort();
        for (std::size_t i = 1; i < again.records.size(); ++i)
            if (SortedCollection::compareKeys(again.records[i - 1]->poolName(),
                                              again.records[i]->poolName()) >= 0)
                std::abort();
    }
    return 0;
}
