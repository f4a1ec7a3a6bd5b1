// SPDX-License-Identifier: MIT
// One copy per folder: who may take a folder's lock, who is turned away and with what
// words, and that a folder which cannot hold a lock turns nobody away.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/folder_lock.h"
#include "core/format_text.h"
#include "core/tests/child_process.h"
#include "core/tests/running_process.h"
#include "core/tests/scratch_dir.h"
#include "core/this_host.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// A process number that was just in use and no longer is.
pid_t deadProcess() {
    // The child ends at once through _exit, which skips the exit handlers and buffers inherited
    // from the test. The wait matters too: until the parent collects it, an ended child still
    // occupies its process number and could look alive.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A lock file's text; by default naming this program, as this process's locks do.
std::string lockText(long pid, const std::string& host,
                     const std::string& program = thisProgramName("VARNOW")) {
    return std::to_string(pid) + "\n" + host + "\n" + program + "\n";
}

class FolderLockTest : public ::testing::Test {
protected:
    std::string folder() const { return dir_.path().string(); }
    fs::path lockFile() const { return dir_.path() / FolderLockFileName; }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call looks at it. An existing lock file is replaced.
    void writeLock(const std::string& text) const {
        std::ofstream(lockFile(), std::ios::binary) << text;
    }
    // Gives an empty string when there is no lock file, the same as for an empty one.
    std::string readLock() const {
        std::ifstream in(lockFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string mine() const { return lockText(getpid(), thisHostName()); }

    const testing::ScratchDir dir_{"lock"};
};

TEST_F(FolderLockTest, WhatTheLockFileFoundThereDecides) {
    const testing::RunningProcess copy(true);
    const testing::RunningProcess other(false);
    struct Case {
        const char* name;
        // Puts what was found in the folder; the lock file's text to expect after acquire.
        std::function<std::string()> prepare;
        FolderLockResult result;
    };
    const Case cases[] = {
        {"free", [this] { return mine(); }, FolderLockResult::Taken},
        {"left here by a process that is gone",
         [this] {
             writeLock(lockText(deadProcess(), thisHostName()));
             return mine();
         },
         FolderLockResult::Taken},
        {"left by an earlier process with this process's number",
         [this] {
             writeLock(mine());
             return mine();
         },
         FolderLockResult::Taken},
        {"held by a running copy here",
         [this, &copy] {
             writeLock(lockText(copy.pid(), thisHostName()));
             return lockText(copy.pid(), thisHostName());
         },
         FolderLockResult::InUse},
        {"left here by a process whose number another program now has",
         [this, &other] {
             writeLock(lockText(other.pid(), thisHostName()));
             return mine();
         },
         FolderLockResult::Taken},
        {"naming VARNOW, whose number another program now has",
         [this, &other] {
             writeLock(lockText(other.pid(), thisHostName(), "VARNOW"));
             return mine();
         },
         FolderLockResult::Taken},
        // Whether that process runs can only be seen over there.
        {"held on another computer by a number that is free here",
         [this] {
             const std::string text = lockText(deadProcess(), "ELSEWHERE");
             writeLock(text);
             return text;
         },
         FolderLockResult::InUseElsewhere},
        {"empty, as a power failure leaves it",
         [this] {
             writeLock("");
             return mine();
         },
         FolderLockResult::Taken},
        {"a lock file that names nobody",
         [this] {
             writeLock("garbage");
             return std::string("garbage");
         },
         FolderLockResult::InUseElsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(lockFile());
        const std::string expected = c.prepare();
        FolderLock lock(folder());
        EXPECT_EQ(lock.acquire(), c.result);
        EXPECT_EQ(lock.held(), c.result == FolderLockResult::Taken);
        EXPECT_EQ(readLock(), expected);
        // Only the lock file itself: the file written aside on the way is gone.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
        if (c.result == FolderLockResult::Taken) {
            EXPECT_EQ(lock.refusalText(), "");
        }
    }
}

TEST_F(FolderLockTest, RefusalsNameTheFolderAndTheLockFileToRemove) {
    const std::string canonical = fs::canonical(dir_.path()).string();
    const testing::RunningProcess copy(true);
    writeLock(lockText(copy.pid(), thisHostName()));
    FolderLock here(folder() + "/.");
    ASSERT_EQ(here.acquire(), FolderLockResult::InUse);
    EXPECT_EQ(here.refusalText(), "Another copy of VARNO is using the pool in " + canonical +
                                      ". If VARNO is not running, remove " + canonical +
                                      "/VARNOW.LCK and try again.");
    EXPECT_EQ(here.removalText(),
              "If VARNO is not running, remove " + canonical + "/VARNOW.LCK and try again.");

    writeLock(lockText(4242, "OFFICE-PC"));
    FolderLock elsewhere(folder());
    ASSERT_EQ(elsewhere.acquire(), FolderLockResult::InUseElsewhere);
    EXPECT_EQ(elsewhere.refusalText(),
              "Another copy of VARNO is using the pool in " + canonical +
                  ", on OFFICE-PC. If VARNO is not running there, remove " + canonical +
                  "/VARNOW.LCK and try again.");
    EXPECT_EQ(elsewhere.removalText(), "If VARNO is not running on OFFICE-PC, remove " + canonical +
                                           "/VARNOW.LCK and try again.");

    writeLock("VARNOW\n");
    FolderLock unknown(folder());
    ASSERT_EQ(unknown.acquire(), FolderLockResult::InUseElsewhere);
    EXPECT_EQ(unknown.refusalText(),
              formatText(FolderInUseElsewhereText, canonical.c_str(), UnknownComputerText,
                         (canonical + "/VARNOW.LCK").c_str()));
}

// A real second process: refused while it runs, taken over once it has died.
TEST_F(FolderLockTest, AnotherProcessHoldsTheFolderUntilItDies) {
    // The pipe lets the parent wait until the child has tried for the lock; without it the parent
    // might get there first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        FolderLock lock(folder());
        const char byte = lock.acquire() == FolderLockResult::Taken ? 'y' : 'n';
        [[maybe_unused]] auto wrote = write(ready[1], &byte, 1);
        // Keeps the child alive, and with it its claim, until the parent kills it.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(byte, 'y');

    FolderLock lock(folder());
    EXPECT_EQ(lock.acquire(), FolderLockResult::InUse);
    // SIGKILL cannot be caught, so the child's lock object is never destroyed and its lock file
    // stays behind, as after a crash.
    kill(holder, SIGKILL);
    // Until it is collected the killed child keeps its process number, and the next acquire could
    // still find the folder in use.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.acquire(), FolderLockResult::Taken);
    EXPECT_EQ(readLock(), mine());
}

TEST_F(FolderLockTest, OnlyTheLockThatTookTheFolderLetsItGo) {
    FolderLock first(folder());
    ASSERT_EQ(first.acquire(), FolderLockResult::Taken);
    // Acquiring again through the lock that already holds the folder succeeds and changes nothing.
    EXPECT_EQ(first.acquire(), FolderLockResult::Taken);
    // Another copy inside this process is a copy all the same.
    FolderLock second(folder());
    EXPECT_EQ(second.acquire(), FolderLockResult::InUse);
    // This lock was refused, so releasing it must not remove the file that belongs to the first
    // one.
    second.release();
    EXPECT_TRUE(fs::exists(lockFile()));
    first.release();
    EXPECT_FALSE(fs::exists(lockFile()));
    EXPECT_EQ(second.acquire(), FolderLockResult::Taken);
}

TEST_F(FolderLockTest, ReleaseLeavesALockThatIsNoLongerThisOne) {
    {
        // The inner scope ends the lock's life after the file has been replaced, so its destructor
        // meets a lock file with someone else's text and has to leave it.
        FolderLock lock(folder());
        ASSERT_EQ(lock.acquire(), FolderLockResult::Taken);
        // Someone removed it by hand and another computer's copy took the folder.
        writeLock(lockText(77, "OFFICE-PC"));
    }
    EXPECT_EQ(readLock(), lockText(77, "OFFICE-PC"));
}

TEST_F(FolderLockTest, FoldersThatCannotHoldALockTurnNobodyAway) {
    const fs::path file = dir_.path() / "FILE";
    std::ofstream(file) << "x";
    // A plain file used as a folder and a folder that does not exist both leave no place for a
    // lock file.
    for (const fs::path& place : {file, dir_.path() / "missing"}) {
        SCOPED_TRACE(place.string());
        FolderLock lock(place.string());
        EXPECT_EQ(lock.acquire(), FolderLockResult::Unlockable);
        // Not held, yet not refused either: callers must look at the result, because held() is
        // false for Unlockable as well as for a folder in use.
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(lock.refusalText(), "");
    }
}

// No lock file can be made in a read-only folder: the data files themselves are held, so
// that a second copy is still turned away, and let go with the lock.
TEST_F(FolderLockTest, AFolderThatCannotHoldALockIsHeldThroughItsDataFiles) {
    const fs::path pool = dir_.path() / "pool";
    fs::create_directory(pool);
    const std::vector<std::string> files = {(pool / "PLAYERS.DTW").string(),
                                            (pool / "NFLSCHED.DTW").string(),
                                            (pool / "MISSING.DTW").string()};
    for (const std::string& file : {files[0], files[1]}) {
        std::ofstream(file) << "data";
        fs::permissions(file, fs::perms(0666));
    }
    fs::permissions(dir_.path(), fs::perms(0755));
    fs::permissions(pool, fs::perms(0555));
    const std::string refusal =
        "Another copy of VARNO is using the pool in " + fs::canonical(pool).string() + ".";
    // Root writes any folder: the lock file would be made after all.
    const std::optional<uid_t> user =
        getuid() == 0 ? std::optional<uid_t>(testing::NobodyId) : std::nullopt;
    const int result = testing::runInChild(
        [&] {
            FolderLock first(pool.string());
            if (first.acquire(files) != FolderLockResult::Taken || !first.held())
                return 1;
            if (fs::exists(pool / FolderLockFileName))
                return 2;
            // Another copy: this process or another one alike, each with its own opening.
            FolderLock second(pool.string());
            if (second.acquire(files) != FolderLockResult::InUse || second.held())
                return 3;
            if (second.refusalText() != refusal)
                return 4;
            if (testing::runInChild([&] {
                    FolderLock other(pool.string());
                    return other.acquire({files[1]}) == FolderLockResult::InUse ? 0 : 1;
                }) != 0)
                return 5;
            first.release();
            if (second.acquire(files) != FolderLockResult::Taken)
                return 6;
            // Without data files to hold, nobody is turned away.
            FolderLock third(pool.string());
            return third.acquire() == FolderLockResult::Unlockable ? 0 : 7;
        },
        user);
    EXPECT_EQ(result, 0);
}

// Opening a pipe for reading would wait for a writer that never comes.
TEST_F(FolderLockTest, APipeInPlaceOfTheLockFileIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(lockFile().c_str(), 0644), 0);
    FolderLock lock(folder());
    // A pipe names no holder, so it gets the same answer as a lock file with unreadable text.
    EXPECT_EQ(lock.acquire(), FolderLockResult::InUseElsewhere);
}

TEST_F(FolderLockTest, TheFolderOfAFileIsWhereItReallyLives) {
    const fs::path real = dir_.path() / "real";
    fs::create_directories(real);
    std::ofstream(real / "POOL.DTW") << "x";
    fs::create_symlink(real / "POOL.DTW", dir_.path() / "LINK.DTW");
    const std::string canonical = fs::canonical(dir_.path()).string();
    struct Case {
        std::string file;
        std::string folder;
    };
    // The link counts as being in the folder of its target, so two names for one pool lead to one
    // lock. NEW.DTW does not exist, which shows that the folder is found without the file.
    const Case cases[] = {
        {(dir_.path() / "LINK.DTW").string(), canonical + "/real"},
        {(dir_.path() / "real" / ".." / "NEW.DTW").string(), canonical},
        {(dir_.path() / "real" / "POOL.DTW").string(), canonical + "/real"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folderHoldingFile(c.file), c.folder) << c.file;
    const fs::path previous = fs::current_path();
    // A bare file name is resolved against the current folder. That setting belongs to the whole
    // process, so it is put back before other tests run.
    fs::current_path(real);
    EXPECT_EQ(folderHoldingFile("PLAYERS.DTW"), canonical + "/real");
    fs::current_path(previous);
}

} // namespace
} // namespace varno
