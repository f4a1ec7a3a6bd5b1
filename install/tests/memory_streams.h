// SPDX-License-Identifier: MIT
#pragma once
// Byte streams over memory for the installer's tests: a source that can fail after some
// bytes and a sink that fills up after some bytes, as a full disk does.
#include <algorithm>
#include <limits>
#include <string>

#include "install/byte_stream.h"

namespace varno::install::testing {

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string data,
                          std::size_t failAfter = std::numeric_limits<std::size_t>::max())
        : data_(std::move(data)), failAfter_(failAfter) {}
    std::ptrdiff_t read(char* buffer, std::size_t size) override {
        if (at_ >= failAfter_)
            return -1;
        // Short reads, so a reader that expects whole buffers is caught.
        const std::size_t n =
            std::min({size, data_.size() - at_, failAfter_ - at_, std::size_t{1000}});
        std::copy_n(data_.data() + at_, n, buffer);
        at_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::string data_;
    std::size_t failAfter_;
    std::size_t at_ = 0;
};

class MemorySink : public ByteSink {
public:
    explicit MemorySink(std::size_t room = std::numeric_limits<std::size_t>::max()) : room_(room) {}
    bool write(const char* data, std::size_t size) override {
        if (size > room_ - bytes.size())
            return false;
        bytes.append(data, size);
        return true;
    }
    std::string bytes;

private:
    std::size_t room_;
};

} // namespace varno::install::testing
