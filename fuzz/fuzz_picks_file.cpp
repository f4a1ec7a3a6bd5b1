// Any bytes offered as a picks file either do not decode or are a record of 26 to 30
// bytes that writes back to exactly the bytes read, so nothing a reader accepts is
// changed or lost by the companion saving it again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/picks_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    varno::MemoryDevice file(bytes);
    std::optional<varno::PicksFileRecord> record = varno::readPicksFile(file);
    if (!record)
        return 0;
    if (size < 26 || size > 30)
        std::abort();
    varno::MemoryDevice saved;
    if (!varno::writePicksFile(saved, *record) || saved.bytes() != bytes)
        std::abort();
    return 0;
}
