// SPDX-License-Identifier: MIT
// Any bytes as an obsolete players file: the conversion takes what decodes and writes a
// current file of it.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/legacy_players.h"
#include "core/players_format.h"

using namespace varno;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryDevice file(std::vector<std::uint8_t>(data, data + size));
    auto records = readLegacyPlayers(file);
    if (!records)
        return 0;
    auto list = convertLegacyPlayers(*records);
    if (list->count() > records->size())
        std::abort();
    MemoryDevice out;
    if (!writePlayersFile(out, *list) || out.bytes().size() != 16 + 541 * list->count())
        std::abort();
    return 0;
}
