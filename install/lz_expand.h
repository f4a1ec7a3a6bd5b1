// SPDX-License-Identifier: MIT
#pragma once
// CopyLZFile: copies a source to a target, expanding it when it is in the medium's
// compressed format and copying it unchanged otherwise.
#include <cstdint>
#include <string>

#include "install/byte_stream.h"

namespace varno::install {

// The expansion library's published error codes.
enum LzError : std::int64_t {
    LzBadInHandle = -1,
    LzBadOutHandle = -2,
    LzRead = -3,
    LzWrite = -4,
    LzGlobalAlloc = -5,
    LzGlobalLock = -6,
    LzBadValue = -7,
    LzUnknownAlgorithm = -8,
};

// The number of bytes written to `target`, or a negative LzError. A compressed source that
// ends early, or expands to another length than its header says, is a read error.
std::int64_t CopyLZFile(ByteSource& source, ByteSink& target);

// What the installer shows for a negative result.
std::string lzErrorText(std::int64_t code);

} // namespace varno::install
