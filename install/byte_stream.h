// SPDX-License-Identifier: MIT
#pragma once
// The installer's own two-method byte streams. It links nothing of the pool programs, so
// it does not use their byte devices; the file system gives file-backed ones and the tests
// memory ones.
#include <cstddef>

namespace varno::install {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`: the count read, 0 at the end, -1 on a read error.
    virtual std::ptrdiff_t read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // All `size` bytes or false (a full disk, a write error).
    virtual bool write(const char* data, std::size_t size) = 0;
};

} // namespace varno::install
