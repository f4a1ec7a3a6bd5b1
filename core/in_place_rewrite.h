// SPDX-License-Identifier: MIT
#pragma once
// The save for a file that cannot be replaced by another one (its owner could not be
// kept, it has more than one name, or its folder takes no new file): its own bytes are
// overwritten, so that owner, links and folder stay as they are.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varno {

// Writes all n bytes at `offset` of the open file `fd`; false when not all got there.
using WriteAt =
    std::function<bool(int fd, const std::uint8_t* data, std::size_t n, std::uint64_t offset)>;
bool writeAllAt(int fd, const std::uint8_t* data, std::size_t n, std::uint64_t offset);

// Overwrites the regular file `path` with `content`. Space for the longer of the old and
// the new content is reserved first, so that the disk cannot fill half way; the file is
// cut to the new length only once the new bytes are on the disk, so at no moment is it
// shorter than either content. When the new content cannot be written whole (`writeAt`
// fails) or synced, the old content is written back and the result is false.
bool rewriteFileInPlace(const std::string& path, const std::vector<std::uint8_t>& content,
                        const WriteAt& writeAt = writeAllAt);

} // namespace varno
