// SPDX-License-Identifier: MIT
#include "core/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "core/format_text.h"
#include "core/in_place_rewrite.h"
#include "core/save_target.h"
#include "core/this_host.h"
#include "core/windows_1252.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// A lock file is a few short lines; anything longer is not one of ours.
constexpr std::size_t LongestLockFile = 1024;

// The lock files this process holds. A second lock of the same folder in this process
// is refused like another process's: only the lock that took the folder lets it go.
std::mutex heldHereMutex;
std::set<std::string>& heldHere() {
    static std::set<std::string> held;
    return held;
}

struct Owner {
    long pid = 0;
    std::string host;
    std::string program;
};

// "pid\nhost\nprogram\n"; nothing when the text is not in that form.
std::optional<Owner> parseOwner(const std::string& text) {
    const std::size_t pidEnd = text.find('\n');
    if (pidEnd == std::string::npos)
        return std::nullopt;
    const std::size_t hostEnd = text.find('\n', pidEnd + 1);
    if (hostEnd == std::string::npos || hostEnd == pidEnd + 1)
        return std::nullopt;
    Owner owner;
    const char* first = text.data();
    const auto [end, error] = std::from_chars(first, first + pidEnd, owner.pid);
    if (error != std::errc() || end != first + pidEnd || owner.pid <= 0)
        return std::nullopt;
    owner.host = text.substr(pidEnd + 1, hostEnd - pidEnd - 1);
    const std::size_t programEnd = text.find('\n', hostEnd + 1);
    owner.program =
        text.substr(hostEnd + 1,
                    programEnd == std::string::npos ? std::string::npos : programEnd - hostEnd - 1);
    return owner;
}

enum class LockRead { Read, Gone, Unreadable };

// Never waits: something that is not a regular file (a pipe put there) is unreadable.
LockRead readLockFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? LockRead::Gone : LockRead::Unreadable;
    struct stat status = {};
    LockRead result = LockRead::Read;
    text.clear();
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result = LockRead::Unreadable;
    } else {
        char buffer[LongestLockFile];
        while (text.size() < LongestLockFile) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                result = LockRead::Unreadable;
            if (got <= 0)
                break;
            text.append(buffer, std::size_t(got));
        }
    }
    ::close(fd);
    return result;
}

enum class Creation { Created, Exists, Impossible };

Creation createExclusively(const std::string& path, const std::string& contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? Creation::Exists : Creation::Impossible;
    // Not synced: that would cost every start a disk flush, and the one thing a power
    // failure can leave, an empty lock file, is taken over (see acquire).
    const bool written =
        writeAllAt(fd, reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size(), 0);
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        return Creation::Impossible;
    }
    return Creation::Created;
}

bool hasNoHardLinks(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// Written aside under a temporary name of this process, then linked to the lock's name:
// link(2) fails when that name exists, on network file systems as well, so the lock
// appears complete or not at all. Being a save's temporary name, one left by a killed
// process goes with the other leftovers at the next start.
Creation createLockFile(const std::string& path, const std::string& contents) {
    const std::string aside = temporaryNameStem(path, ::getpid()) + "0";
    // Left by an earlier process that had this number.
    ::unlink(aside.c_str());
    if (createExclusively(aside, contents) != Creation::Created)
        return Creation::Impossible;
    Creation result = Creation::Impossible;
    if (::link(aside.c_str(), path.c_str()) == 0) {
        result = Creation::Created;
    } else if (errno == EEXIST) {
        result = Creation::Exists;
    } else {
        const int error = errno;
        struct stat status = {};
        // Over NFS a link whose reply was lost has still been made: the file has two names.
        if (::stat(aside.c_str(), &status) == 0 && status.st_nlink == 2)
            result = Creation::Created;
        // There the file is seen empty for the moment it takes to write it.
        else if (hasNoHardLinks(error))
            result = createExclusively(path, contents);
    }
    ::unlink(aside.c_str());
    return result;
}

// Removes a lock left by a process that is gone, unless it changed since it was read (a
// copy that took it over in the meantime keeps it). False when it cannot be removed.
bool removeStaleLock(const std::string& path, const std::string& readBefore) {
    std::string now;
    switch (readLockFile(path, now)) {
    case LockRead::Gone:
        return true;
    case LockRead::Unreadable:
        return false;
    case LockRead::Read:
        break;
    }
    if (now != readBefore)
        return true;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

enum class DataFileLock { Locked, Held, PassedOver };

DataFileLock lockDataFile(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return DataFileLock::PassedOver;
    struct stat status = {};
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return DataFileLock::Locked;
        if (errno == EAGAIN || errno == EACCES) {
            ::close(fd);
            fd = -1;
            return DataFileLock::Held;
        }
    }
    ::close(fd);
    fd = -1;
    return DataFileLock::PassedOver;
}

} // namespace

std::string thisHostName() {
    const std::string name = systemHostName();
    return name.empty() ? "localhost" : name;
}

std::string canonicalFolder(const std::string& folder) {
    fs::path resolved = canonicalPath(folder.empty() ? "." : folder);
    if (!resolved.has_filename() && resolved.has_relative_path())
        resolved = resolved.parent_path();
    return resolved.string();
}

std::string folderHoldingFile(const std::string& file) {
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (!error)
        return real.parent_path().string();
    return canonicalFolder(fs::path(file).parent_path().string());
}

FolderLock::FolderLock(const std::string& folder, std::string program, const std::string& fileName)
    : folder_(canonicalFolder(folder)), path_((fs::path(folder_) / fileName).string()),
      program_(thisProgramName(program)) {}

FolderLock::~FolderLock() {
    release();
}

FolderLockResult FolderLock::acquire(const std::vector<std::string>& dataFiles) {
    if (held_)
        return last_ = FolderLockResult::Taken;
    const FolderLockResult result = acquireLockFile();
    dataFilesInUse_ = false;
    if (result != FolderLockResult::Unlockable || dataFiles.empty())
        return result;
    for (const std::string& file : dataFiles) {
        int fd = -1;
        switch (lockDataFile(file, fd)) {
        case DataFileLock::Locked:
            dataFileLocks_.push_back(fd);
            break;
        case DataFileLock::Held:
            release();
            dataFilesInUse_ = true;
            return last_ = FolderLockResult::InUse;
        case DataFileLock::PassedOver:
            break;
        }
    }
    held_ = !dataFileLocks_.empty();
    return last_ = held_ ? FolderLockResult::Taken : FolderLockResult::Unlockable;
}

FolderLockResult FolderLock::acquireLockFile() {
    const std::lock_guard guard(heldHereMutex);
    ownerHost_.clear();
    if (heldHere().count(path_))
        return last_ = FolderLockResult::InUse;
    contents_ = std::to_string(::getpid()) + "\n" + thisHostName() + "\n" + program_ + "\n";
    // A stale lock removed here can be taken by another copy before this one links its
    // own: then the next round finds that copy's lock.
    for (int round = 0; round < 4; ++round) {
        switch (createLockFile(path_, contents_)) {
        case Creation::Created:
            held_ = true;
            heldHere().insert(path_);
            return last_ = FolderLockResult::Taken;
        case Creation::Impossible:
            // A folder this user may not write, or on a read-only medium: telling the
            // user that another copy runs would be false and keep the program from ever
            // starting.
            return last_ = FolderLockResult::Unlockable;
        case Creation::Exists:
            break;
        }
        std::string text;
        const LockRead read = readLockFile(path_, text);
        if (read == LockRead::Gone)
            continue;
        // Linked into place whole, a lock file is only ever empty after a power failure
        // that lost what had been written to it.
        const bool empty = read == LockRead::Read && text.empty();
        const std::optional<Owner> owner = read == LockRead::Read ? parseOwner(text) : std::nullopt;
        // Nobody can tell whether the copy that made it still runs: only the user can.
        if (!owner && !empty)
            return last_ = FolderLockResult::InUseElsewhere;
        if (owner && owner->host != thisHostName()) {
            ownerHost_ = owner->host;
            return last_ = FolderLockResult::InUseElsewhere;
        }
        // This process's own number and not held here: an earlier process had it. A lock
        // that names no program is judged by the process alone.
        if (owner && owner->pid != long(::getpid()) &&
            (owner->program.empty() ? processRunning(owner->pid)
                                    : processRunsProgram(owner->pid, owner->program)))
            return last_ = FolderLockResult::InUse;
        if (!removeStaleLock(path_, text))
            return last_ = FolderLockResult::Unlockable;
    }
    return last_ = FolderLockResult::InUse;
}

void FolderLock::release() {
    for (const int fd : dataFileLocks_)
        ::close(fd);
    const bool byDataFiles = !dataFileLocks_.empty();
    dataFileLocks_.clear();
    if (!held_ || byDataFiles) {
        held_ = false;
        return;
    }
    const std::lock_guard guard(heldHereMutex);
    held_ = false;
    heldHere().erase(path_);
    std::string text;
    if (readLockFile(path_, text) == LockRead::Read && text == contents_)
        ::unlink(path_.c_str());
}

std::string FolderLock::refusalText() const {
    switch (last_) {
    case FolderLockResult::InUse:
        if (dataFilesInUse_)
            return formatText(DataFilesInUseText, pathText(folder_).c_str());
        return formatText(FolderInUseText, pathText(folder_).c_str(), pathText(path_).c_str());
    case FolderLockResult::InUseElsewhere:
        return formatText(FolderInUseElsewhereText, pathText(folder_).c_str(),
                          ownerHost_.empty() ? UnknownComputerText : ownerHost_.c_str(),
                          pathText(path_).c_str());
    case FolderLockResult::Taken:
    case FolderLockResult::Unlockable:
        break;
    }
    return {};
}

std::string FolderLock::removalText() const {
    if (last_ == FolderLockResult::InUseElsewhere)
        return formatText(StaleLockElsewhereText,
                          ownerHost_.empty() ? UnknownComputerText : ownerHost_.c_str(),
                          pathText(path_).c_str());
    return formatText(StaleLockText, pathText(path_).c_str());
}

} // namespace varno
