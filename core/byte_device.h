// SPDX-License-Identifier: MIT
#pragma once
// Random-access bytes beneath an ObjectStream: a file on disk, a buffer in memory,
// or a test double that fails on purpose.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varno {

class ByteDevice {
public:
    virtual ~ByteDevice() = default;
    // Copies up to n bytes out; returns how many were available. An OS error makes
    // error() true and returns 0.
    virtual std::size_t read(void* data, std::size_t n) = 0;
    // Stores n bytes; returns how many were stored (fewer means the medium is full).
    virtual std::size_t write(const void* data, std::size_t n) = 0;
    virtual bool seek(std::uint64_t pos) = 0;
    virtual std::uint64_t position() const = 0;
    virtual std::uint64_t size() const = 0;
    // Pushes written bytes to the medium; false when that fails.
    virtual bool flush() = 0;
    // True once the operating system refused an operation.
    virtual bool error() const = 0;
};

// Bytes held in a vector; reads stop at its end, writes grow it.
class MemoryDevice final : public ByteDevice {
public:
    MemoryDevice() = default;
    explicit MemoryDevice(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t read(void* data, std::size_t n) override;
    std::size_t write(const void* data, std::size_t n) override;
    bool seek(std::uint64_t pos) override;
    std::uint64_t position() const override { return pos_; }
    std::uint64_t size() const override { return bytes_.size(); }
    bool flush() override { return true; }
    bool error() const override { return false; }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Hands the bytes over, leaving the device empty.
    std::vector<std::uint8_t> takeBytes() {
        pos_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint64_t pos_ = 0;
};

enum class OpenMode {
    Read,      // an existing file, for reading
    ReadWrite, // an existing file, for reading and writing
    Create,    // create the file or truncate it to length 0
};

// A regular file on disk; nullptr when it cannot be opened in the mode asked for or is
// no regular file (a named pipe or a device is never waited for).
std::unique_ptr<ByteDevice> openFileDevice(const std::string& path, OpenMode mode);
// Why a file that is there cannot be opened for reading ("Permission denied", "Is a
// directory", "Is a named pipe", "Is a device", ...); nothing when there is no such file
// or it can be read. Callers use it
// so that a file which exists is never taken for a missing one and replaced.
std::optional<std::string> unreadableFileReason(const std::string& path);
// Every byte from the device's position to its end. A read error ends the bytes early,
// which reads like a file cut short.
std::vector<std::uint8_t> readAll(ByteDevice& device);
// The whole file, or nothing when it cannot be opened (see openFileDevice).
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);
// A device over a file descriptor opened elsewhere; the device closes it. flush()
// forces the written bytes to the disk.
std::unique_ptr<ByteDevice> adoptFileDescriptor(int fd);

} // namespace varno
