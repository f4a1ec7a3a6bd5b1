// SPDX-License-Identifier: MIT
#pragma once
// Byte devices that misbehave on purpose, for the failure paths of readers and writers.
#include <cstring>
#include <string>
#include <vector>

#include "core/byte_device.h"

namespace varno::testing {

// Memory that takes only `capacity` bytes in all; further writes are short, as on a
// full disk. With `osError` the device instead reports that the system refused.
class FullDevice final : public ByteDevice {
public:
    explicit FullDevice(std::size_t capacity, bool osError = false)
        : capacity_(capacity), osError_(osError) {}

    std::size_t read(void* data, std::size_t n) override { return memory_.read(data, n); }
    std::size_t write(const void* data, std::size_t n) override {
        ++writes;
        std::size_t room =
            memory_.position() >= capacity_ ? 0 : std::size_t(capacity_ - memory_.position());
        std::size_t take = n < room ? n : room;
        if (take < n && osError_)
            error_ = true;
        return memory_.write(data, take);
    }
    bool seek(std::uint64_t pos) override { return memory_.seek(pos); }
    std::uint64_t position() const override { return memory_.position(); }
    std::uint64_t size() const override { return memory_.size(); }
    bool flush() override { return !error_; }
    bool error() const override { return error_; }
    const std::vector<std::uint8_t>& bytes() const { return memory_.bytes(); }

    int writes = 0;

private:
    MemoryDevice memory_;
    std::size_t capacity_;
    bool osError_;
    bool error_ = false;
};

// Reads that the system refuses after `good` bytes; counts the calls that reach it.
class BrokenReadDevice final : public ByteDevice {
public:
    BrokenReadDevice(std::vector<std::uint8_t> bytes, std::size_t good)
        : memory_(std::move(bytes)), good_(good) {}

    std::size_t read(void* data, std::size_t n) override {
        ++reads;
        if (memory_.position() + n > good_) {
            error_ = true;
            return 0;
        }
        return memory_.read(data, n);
    }
    std::size_t write(const void* data, std::size_t n) override { return memory_.write(data, n); }
    bool seek(std::uint64_t pos) override { return memory_.seek(pos); }
    std::uint64_t position() const override { return memory_.position(); }
    std::uint64_t size() const override { return memory_.size(); }
    bool flush() override { return true; }
    bool error() const override { return error_; }

    int reads = 0;

private:
    MemoryDevice memory_;
    std::size_t good_;
    bool error_ = false;
};

inline std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(std::uint8_t(v));
    return out;
}

} // namespace varno::testing
