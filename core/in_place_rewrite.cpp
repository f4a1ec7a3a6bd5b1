// SPDX-License-Identifier: MIT
#include "core/in_place_rewrite.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/rewrite_journal.h"

namespace varno {

namespace {

std::optional<std::vector<std::uint8_t>> readAll(int fd, std::uint64_t size) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        // The file became shorter since its size was taken; what was read is kept.
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

bool syncedAt(int fd, std::uint64_t length) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if (std::uint64_t(st.st_size) != length && ::ftruncate(fd, off_t(length)) != 0)
        return false;
    return ::fsync(fd) == 0;
}

// A failed reservation may still have made the file longer.
void undoReservation(int fd, std::uint64_t oldSize) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && std::uint64_t(st.st_size) != oldSize)
        syncedAt(fd, oldSize);
}

} // namespace

bool writeAllAt(int fd, const std::uint8_t* data, std::size_t n, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t put = ::pwrite(fd, data + done, n - done, off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as failure too, since retrying could loop forever.
        if (put <= 0)
            return false;
        done += std::size_t(put);
    }
    return true;
}

bool rewriteFileInPlace(const std::string& path, const std::vector<std::uint8_t>& content,
                        const WriteAt& writeAt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    std::optional<std::vector<std::uint8_t>> old;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        old = readAll(fd, std::uint64_t(st.st_size));
    if (!old) {
        ::close(fd);
        return false;
    }
    // From here until the file is whole again a kill leaves the old content in the
    // journal, which the next load puts back. Where no journal can be kept the rewrite
    // goes on without one, as a save that could not be made at all would lose more.
    const std::optional<std::string> journal = writeRewriteJournal(path, st, *old);
    const auto finish = [&](bool result) {
        ::close(fd);
        if (journal)
            removeRewriteJournal(*journal);
        return result;
    };

    std::uint64_t reserved = std::max<std::uint64_t>(old->size(), content.size());
    if (reserved > 0) {
        int refused = ::posix_fallocate(fd, 0, off_t(reserved));
        // Some file systems cannot reserve; the write below then finds a full disk.
        if (refused != 0 && refused != EOPNOTSUPP && refused != EINVAL) {
            undoReservation(fd, old->size());
            return finish(false);
        }
    }

    bool written = false;
    try {
        written = writeAt(fd, content.data(), content.size(), 0) && ::fsync(fd) == 0 &&
                  syncedAt(fd, content.size());
    } catch (...) {
        written = false;
    }
    if (!written && !(writeAllAt(fd, old->data(), old->size(), 0) && syncedAt(fd, old->size()))) {
        // Not whole again: the journal stays for the next load to put the old content back.
        ::close(fd);
        return false;
    }
    return finish(written);
}

} // namespace varno
