// SPDX-License-Identifier: MIT
// Any bytes offered as a picks file either do not decode or are a record of its league
// (the type word's: 26 to 30 bytes in 1995, 27 to 31 in the NFL league) that writes back
// to exactly the bytes read, so nothing a reader accepts is changed or lost by the
// companion saving it again.
//
// The same bytes as a name found in the pool folder: it reads as text one or two ways,
// the last being its bytes as they are; a reading in UTF-8 names the file again when
// spelt in UTF-8; and the file a record's pool name makes is found under that name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder_files.h"
#include "core/picks_file.h"
#include "core/windows_1252.h"

namespace {

void checkFolderName(std::string_view onDisk) {
    const std::vector<std::string> texts = varno::textsOfFileName(onDisk);
    if (texts.empty() || texts.size() > 2 || texts.back() != onDisk)
        std::abort();
    if (texts.size() == 2 && varno::fileNameOf(texts.front()) != onDisk)
        std::abort();
    for (const std::string& text : texts)
        if (!varno::namesTextIgnoringCase(onDisk, text))
            std::abort();
    varno::pathText(onDisk);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    checkFolderName(std::string_view(reinterpret_cast<const char*>(data), size));
    varno::MemoryDevice file(bytes);
    std::optional<varno::PicksFileRecord> record = varno::readPicksFile(file);
    if (!record)
        return 0;
    const varno::League& league = *record->league;
    if (record->typeId() != (std::uint16_t(data[0]) | std::uint16_t(data[1]) << 8) ||
        size != 2 + 2 + record->poolName.size() + 2 + 2 + std::size_t(league.slotsPerWeek) + 2)
        std::abort();
    // Picks past the league's slots are never read into the record.
    for (std::size_t g = std::size_t(league.slotsPerWeek); g < record->picks.size(); ++g)
        if (record->picks[g] != varno::NoTeam)
            std::abort();
    varno::MemoryDevice saved;
    if (!varno::writePicksFile(saved, *record) || saved.bytes() != bytes)
        std::abort();
    const std::string text =
        varno::picksFileName(record->poolName, record->week, varno::CompanionPicksExtension);
    if (!varno::namesTextIgnoringCase(varno::fileNameOf(text), text))
        std::abort();
    return 0;
}
