// SPDX-License-Identifier: MIT
#include "core/byte_device.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varno {

std::size_t MemoryDevice::read(void* data, std::size_t n) {
    // A seek may have left the position past the end; without this test the subtraction below
    // would wrap to a huge count.
    if (pos_ >= bytes_.size())
        return 0;
    std::size_t available = std::size_t(bytes_.size() - pos_);
    std::size_t count = n < available ? n : available;
    std::memcpy(data, bytes_.data() + pos_, count);
    pos_ += count;
    return count;
}

std::size_t MemoryDevice::write(const void* data, std::size_t n) {
    if (n == 0)
        return 0;
    // Appending, as a writer does from start to end: no room zeroed first.
    if (pos_ == bytes_.size()) {
        const auto* in = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), in, in + n);
        pos_ += n;
        return n;
    }
    if (pos_ + n > bytes_.size())
        bytes_.resize(std::size_t(pos_ + n));
    std::memcpy(bytes_.data() + pos_, data, n);
    pos_ += n;
    return n;
}

bool MemoryDevice::seek(std::uint64_t pos) {
    pos_ = pos;
    return true;
}

namespace {

// A file descriptor with the ByteDevice contract: short counts at the end of the file
// or when the disk is full, error() once the system refused something.
class FileDevice final : public ByteDevice {
public:
    explicit FileDevice(int fd) : fd_(fd) {}
    ~FileDevice() override { ::close(fd_); }
    FileDevice(const FileDevice&) = delete;
    FileDevice& operator=(const FileDevice&) = delete;

    std::size_t read(void* data, std::size_t n) override {
        auto* out = static_cast<unsigned char*>(data);
        std::size_t done = 0;
        // One call to the system may deliver fewer bytes than asked, so only the end of the file
        // or an error stops the loop before n.
        while (done < n) {
            ssize_t got = ::read(fd_, out + done, n - done);
            if (got < 0) {
                // A signal arrived before any byte was moved; the same request is made again.
                if (errno == EINTR)
                    continue;
                error_ = true;
                return 0;
            }
            if (got == 0)
                break;
            done += std::size_t(got);
        }
        pos_ += done;
        return done;
    }

    std::size_t write(const void* data, std::size_t n) override {
        const auto* in = static_cast<const unsigned char*>(data);
        std::size_t done = 0;
        while (done < n) {
            ssize_t put = ::write(fd_, in + done, n - done);
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                // A full disk is a short write; anything else is the system refusing.
                if (errno != ENOSPC && errno != EDQUOT)
                    error_ = true;
                break;
            }
            if (put == 0)
                break;
            done += std::size_t(put);
        }
        pos_ += done;
        return done;
    }

    bool seek(std::uint64_t pos) override {
        if (::lseek(fd_, off_t(pos), SEEK_SET) < 0) {
            error_ = true;
            return false;
        }
        pos_ = pos;
        return true;
    }

    std::uint64_t position() const override { return pos_; }

    std::uint64_t size() const override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0)
            return 0;
        return std::uint64_t(st.st_size);
    }

    bool flush() override {
        if (::fsync(fd_) != 0) {
            error_ = true;
            return false;
        }
        return true;
    }

    bool error() const override { return error_; }

private:
    int fd_;
    // Counted here rather than asked from the system, starting at 0, so an adopted descriptor
    // should stand at the start of its file.
    std::uint64_t pos_ = 0;
    bool error_ = false;
};

// Why a file of this type is no data file; nothing for a regular file.
std::optional<std::string> notARegularFile(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return std::string(strerror(EISDIR));
    if (S_ISFIFO(mode))
        return std::string("Is a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return std::string("Is a device");
    if (S_ISSOCK(mode))
        return std::string("Is a socket");
    return std::string("Is no regular file");
}

} // namespace

std::optional<std::string> unreadableFileReason(const std::string& path) {
    struct stat st {};
    // Only a missing name or a path that runs through something other than a folder counts as no
    // file; any other failure, such as a folder that may not be searched, is reported.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::nullopt
                                                   : std::optional<std::string>(strerror(errno));
    // Opening a pipe or a device to find out could wait for a writer for ever.
    if (std::optional<std::string> reason = notARegularFile(st.st_mode))
        return reason;
    int fd;
    do {
        // The name may have come to mean a pipe since the stat above; O_NONBLOCK keeps even that
        // open from waiting.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::string(strerror(errno));
    ::close(fd);
    return std::nullopt;
}

std::unique_ptr<ByteDevice> openFileDevice(const std::string& path, OpenMode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::Read:
        flags |= O_RDONLY;
        break;
    case OpenMode::ReadWrite:
        flags |= O_RDWR;
        break;
    case OpenMode::Create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    // Without O_NONBLOCK, opening a named pipe waits until something opens its other end,
    // and a signal handler only restarts the wait; what is no regular file is closed unread.
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return nullptr;
    // The status flags set are those asked for: O_NONBLOCK cleared, the access mode and
    // the creation flags left as they are.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, flags) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FileDevice>(fd);
}

std::unique_ptr<ByteDevice> adoptFileDescriptor(int fd) {
    return std::make_unique<FileDevice>(fd);
}

std::vector<std::uint8_t> readAll(ByteDevice& device) {
    // Read straight into room for what the device says it holds, in chunks large enough
    // to take a players file in a few calls and small enough that a read error keeps
    // most of what came before it.
    constexpr std::size_t Chunk = 64 * 1024;
    const std::uint64_t size = device.size(), position = device.position();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size > position ? std::size_t(size - position) : 0);
    std::size_t have = 0;
    while (true) {
        bytes.resize(have + Chunk);
        const std::size_t got = device.read(bytes.data() + have, Chunk);
        have += got;
        if (got == 0)
            break;
    }
    bytes.resize(have);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    auto device = openFileDevice(path, OpenMode::Read);
    if (!device)
        return std::nullopt;
    return readAll(*device);
}

} // namespace varno
