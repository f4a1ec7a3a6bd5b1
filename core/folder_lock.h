// SPDX-License-Identifier: MIT
#pragma once
// One running copy per folder: a lock file in the folder names the process that holds it,
// its computer and its program. The file appears whole or not at all (written aside,
// then hard-linked into place, which also holds on network file systems), so whoever
// finds it can always tell who holds it.
#include <string>
#include <vector>

namespace varno {

inline constexpr const char* FolderLockFileName = "VARNOW.LCK";

// Refusals, with the folder in use (and, from another computer, that computer) and the
// lock file's path filled in by formatText.
inline constexpr const char* FolderInUseText = "Another copy of VARNO is using the pool in %s. "
                                               "If VARNO is not running, remove %s and try again.";
inline constexpr const char* FolderInUseElsewhereText =
    "Another copy of VARNO is using the pool in %s, on %s. If VARNO is not running there, "
    "remove %s and try again.";
// A copy that holds the pool's data files themselves (see FolderLock::acquire): no lock
// file to remove, since the lock goes with the process.
inline constexpr const char* DataFilesInUseText = "Another copy of VARNO is using the pool in %s.";
// The way out alone, for a refusal that says the rest in its own words: the lock file,
// and for another computer that computer first.
inline constexpr const char* StaleLockText = "If VARNO is not running, remove %s and try again.";
inline constexpr const char* StaleLockElsewhereText =
    "If VARNO is not running on %s, remove %s and try again.";
// Stands for the computer when the lock file does not say which one it is.
inline constexpr const char* UnknownComputerText = "another computer";

enum class FolderLockResult {
    Taken,          // this lock holds the folder (also when it already did)
    Unlockable,     // no lock file can be made there: the program goes on without one
    InUse,          // a running copy on this computer holds it (or the data files)
    InUseElsewhere, // a copy on another computer holds it, or one this copy cannot identify
};

class FolderLock {
public:
    // The lock file `fileName` in `folder`. It names this process's program by its
    // executable's file name (`program` where the system does not say): a lock of this
    // computer holds only while its process runs that program.
    explicit FolderLock(const std::string& folder, std::string program = "VARNOW",
                        const std::string& fileName = FolderLockFileName);
    // Releases the lock.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A free folder is taken, and so is one whose lock was left on this computer by a
    // process that is gone or whose number another program now has. A lock from another
    // computer is never taken over: that computer's processes cannot be seen from here.
    //
    // Where no lock file can be made (a read-only folder), the `dataFiles` given are
    // locked instead, each with a write lock on its open file description (fcntl, which
    // network file systems honour too) held until release: another copy holding one is
    // refused (InUse), and Taken means held that way. A file that is missing, cannot be
    // opened for writing or whose file system has no locks is passed over: nobody can
    // save over it from here either way, or nothing can tell.
    FolderLockResult acquire(const std::vector<std::string>& dataFiles = {});
    // Removes the lock file, but only while it still names this process.
    void release();

    bool held() const { return held_; }
    // The folder as an absolute path with its links resolved.
    const std::string& folder() const { return folder_; }
    const std::string& lockFilePath() const { return path_; }
    // What to tell the user after an acquire that gave InUse or InUseElsewhere: the
    // folder in use, the lock file and that it may be removed when VARNO does not run.
    std::string refusalText() const;
    // Only the way out (StaleLockText, StaleLockElsewhereText) after such an acquire.
    std::string removalText() const;

private:
    FolderLockResult acquireLockFile();

    std::string folder_;
    std::string path_;
    std::string program_;
    // What this lock wrote, so that only that file is ever removed as this lock's.
    std::string contents_;
    bool held_ = false;
    // The data files' descriptors holding their locks, when the folder holds no lock file.
    std::vector<int> dataFileLocks_;
    bool dataFilesInUse_ = false;
    FolderLockResult last_ = FolderLockResult::Unlockable;
    std::string ownerHost_;
};

// The folder a file lives in, after its links: the folder whose lock covers the file.
std::string folderHoldingFile(const std::string& file);
// A folder as an absolute path with its links resolved, as FolderLock::folder gives it.
std::string canonicalFolder(const std::string& folder);
// This computer's name as lock files record it.
std::string thisHostName();

} // namespace varno
