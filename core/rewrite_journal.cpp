// SPDX-License-Identifier: MIT
#include "core/rewrite_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/byte_device.h"
#include "core/folder_lock.h"
#include "core/format_text.h"
#include "core/in_place_rewrite.h"
#include "core/save_target.h"
#include "core/this_host.h"
#include "core/user_port.h"
#include "core/windows_1252.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// "VARNOJNL", then device, inode, process id and the old content's length (eight bytes
// each, little-endian), the host's name (two bytes of length, then the name), the old
// content, and a checksum of everything before it.
constexpr char Magic[] = "VARNOJNL";
constexpr std::size_t MagicSize = sizeof Magic - 1;

// Lowest byte first whatever the machine's own order; getNumber reads it back the same way.
void putNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Does no bounds check: the caller makes sure that `bytes` bytes exist from `at` on.
std::uint64_t getNumber(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t(in[at + std::size_t(i)]) << (8 * i);
    return value;
}

// FNV-1a: enough to tell a journal cut short from a whole one.
std::uint64_t checksum(const std::uint8_t* data, std::size_t n) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < n; ++i)
        hash = (hash ^ data[i]) * 0x100000001B3ull;
    return hash;
}

struct Journal {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    long pid = 0;
    std::string host;
    std::vector<std::uint8_t> old;
};

// Nothing when the bytes are no whole journal.
std::optional<Journal> parseJournal(const std::vector<std::uint8_t>& bytes) {
    // 8 bytes of magic, four numbers of 8 and the 2-byte host length make 42, so with its checksum
    // the shortest journal has 50 bytes.
    constexpr std::size_t Fixed = MagicSize + 4 * 8 + 2;
    if (bytes.size() < Fixed + 8 || std::memcmp(bytes.data(), Magic, MagicSize) != 0)
        return std::nullopt;
    const std::size_t body = bytes.size() - 8;
    // Checked before a field is used, so the lengths below come from a journal that was written to
    // its end.
    if (checksum(bytes.data(), body) != getNumber(bytes, body, 8))
        return std::nullopt;
    Journal journal;
    journal.device = getNumber(bytes, MagicSize, 8);
    journal.inode = getNumber(bytes, MagicSize + 8, 8);
    journal.pid = long(getNumber(bytes, MagicSize + 16, 8));
    const std::uint64_t oldSize = getNumber(bytes, MagicSize + 24, 8);
    const std::size_t hostSize = std::size_t(getNumber(bytes, MagicSize + 32, 2));
    // The host length is tested first so that the subtraction cannot wrap below zero. The old
    // content must fill the rest exactly: a body of 146 bytes with a 4-byte host name leaves 100.
    if (Fixed + hostSize > body || oldSize != body - Fixed - hostSize)
        return std::nullopt;
    journal.host.assign(bytes.begin() + long(Fixed), bytes.begin() + long(Fixed + hostSize));
    journal.old.assign(bytes.begin() + long(Fixed + hostSize), bytes.begin() + long(body));
    return journal;
}

std::string journalName(std::uint64_t device, std::uint64_t inode) {
    return ".varno-journal-" + std::to_string(device) + "-" + std::to_string(inode);
}

std::string stateFolder() {
    // A relative XDG_STATE_HOME is passed over in favour of HOME. With neither usable the result
    // is empty, and journalPathsOf then offers only the place beside the file.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return std::string(state) + "/VARNO";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/state/VARNO";
    return {};
}

// Syncing a file does not by itself put its new name in the folder on the disk, so the folder is
// synced as well. This is best effort: a failure here does not fail the journal.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeJournalAt(const std::string& journal, const std::vector<std::uint8_t>& bytes,
                    mode_t mode) {
    // O_TRUNC replaces a journal left under the same name, and O_NOFOLLOW makes the open fail when
    // that name is a symbolic link.
    const int fd =
        ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    // The journal counts as written only once fsync has succeeded, because the caller may
    // overwrite the file as soon as it has the path.
    const bool written = writeAllAt(fd, bytes.data(), bytes.size(), 0) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(journal.c_str());
        return false;
    }
    syncFolder(directoryOf(journal));
    return true;
}

// Writing and restoring both take their places from here, in this order, so a journal is looked
// for wherever it could have been put.
std::vector<std::string> journalPathsOf(const std::string& path, const struct stat& status) {
    const std::string name =
        journalName(std::uint64_t(status.st_dev), std::uint64_t(status.st_ino));
    std::vector<std::string> paths = {(fs::path(folderHoldingFile(path)) / name).string()};
    if (const std::string state = stateFolder(); !state.empty())
        paths.push_back((fs::path(state) / name).string());
    return paths;
}

// The old content back in the file, synced, at its old length.
bool putBack(const std::string& path, const std::vector<std::uint8_t>& old) {
    // Opened without O_CREAT: the content goes back into the existing file, which keeps its inode
    // and its other names.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // The old bytes are on the disk before the length changes. If the cut-off rewrite left 120
    // bytes and the old content had 100, the first 100 are written and synced, then the last 20
    // are cut off. A failure at any step returns false, and the caller keeps the journal.
    const bool restored = writeAllAt(fd, old.data(), old.size(), 0) && ::fsync(fd) == 0 &&
                          ::ftruncate(fd, off_t(old.size())) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return restored;
}

} // namespace

std::optional<std::string> writeRewriteJournal(const std::string& path, const struct stat& status,
                                               const std::vector<std::uint8_t>& old) {
    // The order of the fields must match the offsets parseJournal reads, and the checksum goes
    // last because it covers everything before it.
    std::vector<std::uint8_t> bytes(Magic, Magic + MagicSize);
    // The length field has two bytes, so a longer name is cut to what it can state.
    const std::string host = thisHostName().substr(0, 0xFFFF);
    putNumber(bytes, std::uint64_t(status.st_dev), 8);
    putNumber(bytes, std::uint64_t(status.st_ino), 8);
    putNumber(bytes, std::uint64_t(::getpid()), 8);
    putNumber(bytes, old.size(), 8);
    putNumber(bytes, host.size(), 2);
    bytes.insert(bytes.end(), host.begin(), host.end());
    bytes.insert(bytes.end(), old.begin(), old.end());
    putNumber(bytes, checksum(bytes.data(), bytes.size()), 8);
    // The file's own read and write bits, with the owner always able to read and write: 0440
    // becomes 0640. Execute bits are dropped.
    const mode_t mode = (status.st_mode & 0666) | 0600;
    const std::vector<std::string> places = journalPathsOf(path, status);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The state folder is this user's own.
        if (i > 0) {
            std::error_code error;
            fs::create_directories(directoryOf(places[i]), error);
        }
        if (writeJournalAt(places[i], bytes, i == 0 ? mode : 0600))
            return places[i];
    }
    return std::nullopt;
}

void removeRewriteJournal(const std::string& journal) {
    ::unlink(journal.c_str());
}

std::vector<std::string> rewriteJournalPaths(const std::string& path) {
    struct stat status = {};
    // Without a status there is no device and inode to build the names from, so the list is empty.
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return journalPathsOf(path, status);
}

bool restoreInterruptedRewrite(const std::string& path) {
    struct stat status = {};
    // stat follows symbolic links, so a link and its target lead to the same journal names.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    bool restored = false;
    for (const std::string& place : journalPathsOf(path, status)) {
        std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(place);
        if (!bytes)
            continue;
        const std::optional<Journal> journal = parseJournal(*bytes);
        // Cut off while it was written: the file was not touched yet.
        if (!journal) {
            removeRewriteJournal(place);
            continue;
        }
        // The numbers inside must agree with the file too, not just the journal's name; a journal
        // that was copied or renamed would otherwise put another file's content here.
        if (journal->device != std::uint64_t(status.st_dev) ||
            journal->inode != std::uint64_t(status.st_ino))
            continue;
        // A rewrite going on right now in another copy of this computer.
        if (journal->host == thisHostName() && journal->pid != long(::getpid()) &&
            processRunning(journal->pid))
            continue;
        if (!putBack(path, journal->old))
            continue;
        // Only after putBack has synced the file: removed earlier, the sole whole copy of the old
        // content could be lost with the power.
        removeRewriteJournal(place);
        restored = true;
    }
    return restored;
}

void restoreInterruptedRewrite(const std::string& path, UserPort& port) {
    if (restoreInterruptedRewrite(path))
        port.say(formatText(RestoredAfterInterruptedSaveText,
                            pathText(fs::path(path).filename().string()).c_str()),
                 MessageIcon::Exclamation);
}

} // namespace varno
