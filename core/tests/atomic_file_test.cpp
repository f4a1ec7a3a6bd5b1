// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/in_place_rewrite.h"
#include "core/save_target.h"
#include "core/tests/child_process.h"
#include "core/tests/scratch_dir.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using testing::NobodyId;
using testing::runInChild;

// Succeeds only when the device took every byte; a short write counts as a failure.
bool writeText(ByteDevice& device, const std::string& text) {
    return device.write(text.data(), text.size()) == text.size();
}

// The short form for tests that need neither the reason of a failure nor a writer of their own.
bool save(const fs::path& path, const std::string& text) {
    return saveFileAtomically(path.string(), [&](ByteDevice& d) { return writeText(d, text); });
}

// A file that cannot be opened gives an empty string, so empty content alone does not prove that
// the file exists.
std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses lstat, so a link is reported as itself; a test interested in the target must pass the
// target's own path. A failed call is recorded as a test failure but does not stop the test.
struct stat statOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Recognises a save's temporary file by the ".tmp-" in its name. Subfolders are not searched.
std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// Root passes permission checks and may give files away, so tests that depend on either ask this
// first.
bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Sets up a scratch folder holding one file, DATA.DTW, with known content. Counting the folder's
// entries is the check for stray files: one is expected after a plain save and two when the test
// added a hard link, so a forgotten temporary shows up whatever its name.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (dir_.path() / "DATA.DTW").string();
        std::ofstream(path_) << "old contents";
    }

    std::string contents() const { return contentsOf(path_); }
    std::size_t entries() const {
        return std::size_t(
            std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }

    const testing::ScratchDir dir_{"atomic"};
    std::string path_;
};

// Mode 0640 is not what a new file gets under the usual umask of 022, so finding it afterwards
// shows that the save carried it over to the new file.
TEST_F(AtomicFileTest, SuccessfulSaveReplacesTheFileAndKeepsItsPermissions) {
    ::chmod(path_.c_str(), 0640);
    EXPECT_TRUE(saveFileAtomically(path_, [](ByteDevice& d) { return writeText(d, "new"); }));
    EXPECT_EQ(contents(), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

// A writer can fail by returning false or by throwing. Both must look the same to the caller: the
// result is false, the old content is there and no extra file remains.
TEST_F(AtomicFileTest, FailedWriterLeavesTheOldFileAndNoTemporary) {
    const std::function<bool(ByteDevice&)> failures[] = {
        [](ByteDevice& d) {
            // Some data is written before the failure, so that there is something to discard or
            // undo.
            writeText(d, "half");
            return false;
        },
        [](ByteDevice& d) -> bool {
            writeText(d, "half");
            throw std::runtime_error("writer broke");
        },
    };
    // A second name makes the save rewrite the file in place.
    for (bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "rewritten in place" : "replaced");
        if (secondName)
            fs::create_hard_link(path_, dir_.path() / "SECOND.DTW");
        for (const auto& failure : failures) {
            EXPECT_FALSE(saveFileAtomically(path_, failure));
            EXPECT_EQ(contents(), "old contents");
            // The two entries of the linked round are the file and its second name; a third would
            // be a temporary left behind.
            EXPECT_EQ(entries(), secondName ? 2u : 1u);
        }
    }
}

// The owner's "read-only" holds for whoever runs the program: root passes every access
// check, so the write bits decide as well.
TEST_F(AtomicFileTest, ReadOnlyFileIsNeverReplacedNorRewritten) {
    // The modes differ in their read and execute bits but all lack write bits, which is what has
    // to decide.
    for (mode_t mode : {0444, 0400, 0555, 0000})
        for (bool secondName : {false, true}) {
            SCOPED_TRACE(::testing::Message() << std::oct << mode << (secondName ? " linked" : ""));
            fs::path second = dir_.path() / "SECOND.DTW";
            if (secondName)
                fs::create_hard_link(path_, second);
            ::chmod(path_.c_str(), mode);
            EXPECT_TRUE(isReadOnlyFile(path_));
            EXPECT_FALSE(
                saveFileAtomically(path_, [](ByteDevice& d) { return writeText(d, "new"); }));
            ::chmod(path_.c_str(), 0644);
            // The chmod back to 0644 has to come before this check: an ordinary user could not
            // open a file of mode 0000 to compare it.
            EXPECT_EQ(contents(), "old contents");
            EXPECT_EQ(entries(), secondName ? 2u : 1u);
            // The next round starts with a single name again. Removing a path that does not exist
            // is no error, so the unlinked rounds may run this too.
            fs::remove(second);
        }
}

// What a failed save tells the user comes from the step that failed.
TEST_F(AtomicFileTest, FailedSaveSaysWhy) {
    const fs::path pipe = dir_.path() / "PIPE.DTW";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(dir_.path() / "FOLDER.DTW");
    struct Case {
        const char* what;
        fs::path path;
        std::function<bool(ByteDevice&)> write;
        // Compared as a whole text. Those for the missing folder and for the folder are the C
        // library's wording of ENOENT and EISDIR.
        std::string reason;
    } cases[] = {
        {"read-only file", path_, [](ByteDevice& d) { return writeText(d, "new"); },
         ReadOnlyFileReason},
        {"missing folder", dir_.path() / "none" / "DATA.DTW",
         [](ByteDevice& d) { return writeText(d, "new"); }, "No such file or directory"},
        {"named pipe", pipe, [](ByteDevice& d) { return writeText(d, "new"); }, "Is a named pipe"},
        {"folder", dir_.path() / "FOLDER.DTW", [](ByteDevice& d) { return writeText(d, "new"); },
         "Is a directory"},
        {"writer refused", dir_.path() / "NEW.DTW", [](ByteDevice&) { return false; },
         "The data could not be written"},
    };
    ::chmod(path_.c_str(), 0444);
    for (const Case& c : cases) {
        // A new string for each case, so a reason cannot carry over from the one before.
        std::string whyNot;
        EXPECT_FALSE(saveFileAtomically(c.path.string(), c.write, whyNot)) << c.what;
        EXPECT_EQ(whyNot, c.reason) << c.what;
    }
    ::chmod(path_.c_str(), 0644);
}

TEST_F(AtomicFileTest, WhatIsReadOnly) {
    fs::path link = dir_.path() / "LINK.DTW";
    fs::create_symlink("DATA.DTW", link);
    struct Case {
        const char* what;
        std::string path;
        mode_t mode;
        bool readOnly;
    } cases[] = {
        {"writable", path_, 0644, false},
        {"writable by the owner alone", path_, 0200, false},
        {"no write bit", path_, 0444, true},
        {"a link to a file without write bits", link.string(), 0444, true},
        {"a missing file", (dir_.path() / "NONE.DTW").string(), 0644, false},
    };
    // Every row sets the mode of DATA.DTW, even when it asks about another path. For the link that
    // is the mode that counts, and the missing file must come out as not read-only.
    for (const Case& c : cases) {
        ::chmod(path_.c_str(), c.mode);
        EXPECT_EQ(isReadOnlyFile(c.path), c.readOnly) << c.what;
    }
}

// The name has no folder part, so taking the parent of the path gives an empty folder name, which
// has to mean the working directory.
TEST_F(AtomicFileTest, NewFileInTheWorkingDirectory) {
    fs::path here = fs::current_path();
    fs::current_path(dir_.path());
    EXPECT_TRUE(saveFileAtomically("FRESH.DTW", [](ByteDevice& d) { return writeText(d, "x"); }));
    // Restored before the checks, since the working directory belongs to the whole process and
    // would otherwise stay changed for later tests.
    fs::current_path(here);
    EXPECT_TRUE(fs::exists(dir_.path() / "FRESH.DTW"));
    // DATA.DTW from SetUp and FRESH.DTW, with no temporary beside them.
    EXPECT_EQ(entries(), 2u);
}

// A pool kept in a shared folder and linked into the pool folder: the shared file must
// receive the changes, and the link must stay a link.
TEST(AtomicFileLinks, SavedThroughTheLinkToItsFinalTarget) {
    struct Case {
        const char* what;
        // Link name in "pool" → what it holds; the last one leads to the target.
        std::vector<std::pair<const char*, std::string>> links;
        const char* target; // in "shared"
        bool targetExists;
    };
    const testing::ScratchDir dir{"links"};
    const std::string shared = (dir.path() / "shared").string();
    const Case cases[] = {
        {"relative link beside the file", {{"PLAYERS.DTW", "REAL.DTW"}}, nullptr, true},
        {"relative link into another folder",
         {{"PLAYERS.DTW", "../shared/REAL.DTW"}},
         "REAL.DTW",
         true},
        {"absolute link", {{"PLAYERS.DTW", shared + "/REAL.DTW"}}, "REAL.DTW", true},
        {"chain of links",
         {{"PLAYERS.DTW", "NEXT.DTW"}, {"NEXT.DTW", "../shared/REAL.DTW"}},
         "REAL.DTW",
         true},
        {"dangling link", {{"PLAYERS.DTW", "../shared/NEW.DTW"}}, "NEW.DTW", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are rebuilt for each case, so no link or file of the previous one remains.
        fs::remove_all(dir.path() / "pool");
        fs::remove_all(shared);
        fs::create_directory(dir.path() / "pool");
        fs::create_directory(shared);
        const fs::path pool = dir.path() / "pool";
        // A null target stands for REAL.DTW beside the link in the pool folder; otherwise the name
        // is one in the shared folder.
        const fs::path target = c.target ? fs::path(shared) / c.target : pool / "REAL.DTW";
        if (c.targetExists) {
            std::ofstream(target) << "old contents";
            ::chmod(target.c_str(), 0640);
        }
        for (const auto& [name, holds] : c.links)
            fs::create_symlink(holds, pool / name);

        ASSERT_TRUE(save(pool / "PLAYERS.DTW", "new"));
        EXPECT_EQ(contentsOf(target), "new");
        if (c.targetExists) {
            EXPECT_EQ(statOf(target).st_mode & 0777, 0640u);
        }
        // Each link of a chain must still be a link and hold the same text. Renaming a temporary
        // over the link would leave a plain file here and the shared file without the changes.
        for (const auto& [name, holds] : c.links) {
            ASSERT_TRUE(fs::is_symlink(pool / name)) << name;
            EXPECT_EQ(fs::read_symlink(pool / name), holds) << name;
        }
        // A temporary could be made beside the link or beside the target, so both folders are
        // searched.
        EXPECT_TRUE(temporariesIn(pool).empty());
        EXPECT_TRUE(temporariesIn(shared).empty());
    }
}

// Replacing the file by a rename would give its name a new inode and leave the second name with
// the old content. The unchanged inode, the link count of 2 and equal content under both names
// show that the existing file was written instead.
TEST(AtomicFileLinks, HardLinkedFileIsRewrittenInPlace) {
    const testing::ScratchDir dir{"hardlink"};
    const fs::path file = dir.path() / "PLAYERS.DTW";
    const fs::path second = dir.path() / "elsewhere.DTW";
    // Against 100 old bytes these cover growing, shrinking, where the old tail must be cut off,
    // and truncating to nothing.
    for (const std::string& next : {std::string(5000, 'n'), std::string("short"), std::string()}) {
        SCOPED_TRACE(next.size());
        fs::remove(file);
        fs::remove(second);
        std::ofstream(file) << std::string(100, 'o');
        fs::create_hard_link(file, second);
        ino_t inode = statOf(file).st_ino;

        ASSERT_TRUE(save(file, next));
        EXPECT_EQ(contentsOf(file), next);
        EXPECT_EQ(contentsOf(second), next);
        EXPECT_EQ(statOf(file).st_ino, inode);
        EXPECT_EQ(statOf(file).st_nlink, 2u);
        EXPECT_TRUE(temporariesIn(dir.path()).empty());
    }
}

// A folder made read-only around writable files: no temporary can be made there, so the
// file itself takes the new content. Root may create files in any folder, so for root the
// save is made by an ordinary user who owns the file.
TEST(AtomicFileInPlace, ReadOnlyFolderAroundAWritableFile) {
    const testing::ScratchDir dir{"rofolder"};
    const fs::path file = dir.path() / "PLAYERS.DTW";
    std::ofstream(file) << "old contents of the players file";
    std::optional<uid_t> saver;
    if (runningAsRoot()) {
        saver = NobodyId;
        ASSERT_EQ(::chown(file.c_str(), NobodyId, NobodyId), 0);
    }
    // Done only after the file was created, which an ordinary user could no longer do in a folder
    // without write permission.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    ino_t inode = statOf(file).st_ino;

    EXPECT_EQ(runInChild([&] { return save(file, "new") ? 0 : 1; }, saver), 0);
    EXPECT_EQ(contentsOf(file), "new");
    EXPECT_EQ(statOf(file).st_ino, inode);
    // The save must not have made room for itself by loosening the folder's mode.
    EXPECT_EQ(statOf(dir.path()).st_mode & 0777, 0555u);
    EXPECT_TRUE(temporariesIn(dir.path()).empty());
}

// A pool shared by several users: a save by one of them must not make the file theirs.
TEST(AtomicFileInPlace, OwnerAndGroupAreKept) {
    if (!runningAsRoot())
        GTEST_SKIP() << "giving a file to another user needs root";
    struct Case {
        const char* what;
        std::optional<uid_t> saver;
        mode_t mode;
        bool replaced; // false: the owner could not be kept, so rewritten in place
    } cases[] = {
        {"saved by root", std::nullopt, 0640, true},
        {"saved by a user who may not give files away", NobodyId, 0666, false},
    };
    const testing::ScratchDir dir{"owner"};
    // Anyone may create files here, so in the second case it is the file's owner, not the folder,
    // that rules out a replacement.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const fs::path file = dir.path() / "PLAYERS.DTW";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        std::ofstream(file) << "old contents";
        // Owner and group get different numbers, so mixing up the two would show.
        ASSERT_EQ(::chown(file.c_str(), 12345, 23456), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        ino_t inode = statOf(file).st_ino;

        EXPECT_EQ(runInChild([&] { return save(file, "new") ? 0 : 1; }, c.saver), 0);
        struct stat after = statOf(file);
        EXPECT_EQ(contentsOf(file), "new");
        EXPECT_EQ(after.st_uid, 12345u);
        EXPECT_EQ(after.st_gid, 23456u);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        // A new inode means that another file took over the name, an unchanged one that the old
        // file was written in place.
        EXPECT_EQ(after.st_ino != inode, c.replaced);
        EXPECT_TRUE(temporariesIn(dir.path()).empty());
    }
}

// The writer passed in puts a chosen part of the new bytes into the file and then reports failure,
// which leaves the file partly overwritten. The old 3000 bytes must come back, in the same inode,
// whether the new content is longer or shorter.
TEST(AtomicFileInPlace, FailedWriteRestoresTheOldContent) {
    const testing::ScratchDir dir{"restore"};
    const fs::path file = dir.path() / "PLAYERS.DTW";
    const std::string old(3000, 'o');
    struct Case {
        const char* what;
        std::size_t newSize;
        std::size_t writtenBeforeFailing;
    } cases[] = {
        {"longer, nothing written", 8000, 0},
        {"longer, failing past the old end", 8000, 5000},
        {"shorter, failing half way", 1000, 500},
        {"shorter, all written, then refused", 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::trunc) << old;
        ino_t inode = statOf(file).st_ino;
        std::vector<std::uint8_t> next(c.newSize, 'n');
        auto failing = [&](int fd, const std::uint8_t* data, std::size_t, std::uint64_t offset) {
            // The requested length is ignored and writtenBeforeFailing used instead. With 5000 of
            // 8000 bytes written, the file reaches 2000 bytes past its old end, and these must be
            // gone again afterwards.
            writeAllAt(fd, data, c.writtenBeforeFailing, offset);
            return false;
        };
        EXPECT_FALSE(rewriteFileInPlace(file.string(), next, failing));
        EXPECT_EQ(contentsOf(file), old);
        EXPECT_EQ(statOf(file).st_ino, inode);
    }
}

// Space is reserved before the first byte is overwritten: a file that cannot grow to the
// new length is never touched. The child's file size limit stands in for a full disk.
TEST(AtomicFileInPlace, NoRoomForTheNewContentTouchesNothing) {
    const testing::ScratchDir dir{"noroom"};
    const fs::path file = dir.path() / "PLAYERS.DTW";
    const std::string old(3000, 'o');
    std::ofstream(file) << old;
    // Runs in a child because a lowered hard limit stays with the process, and an ordinary user
    // cannot raise it again.
    int result = runInChild([&] {
        // The limit of 4096 lies between the old 3000 bytes and the new 8000, so growing the file
        // must fail. SIGXFSZ is ignored because its default action would end the child instead of
        // letting the call return an error.
        rlimit limit{4096, 4096};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        // Counting the calls tells a refusal made in advance from a write that was tried and then
        // undone.
        int writes = 0;
        auto counted = [&](int fd, const std::uint8_t* data, std::size_t n, std::uint64_t at) {
            ++writes;
            return writeAllAt(fd, data, n, at);
        };
        if (rewriteFileInPlace(file.string(), std::vector<std::uint8_t>(8000, 'n'), counted))
            return 1;
        return writes == 0 ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: saved, 2: overwritten before the space was there";
    EXPECT_EQ(contentsOf(file), old);
}

// A rename would succeed over a pipe, a socket or a link, so the kind has to be found out
// beforehand. The link to itself is the case that has no final target at all.
TEST(AtomicFileKinds, WhatIsNoRegularFileIsNeverReplaced) {
    const testing::ScratchDir dir{"kinds"};
    const fs::path path = dir.path() / "NFLSCHED.DTW";
    struct Case {
        const char* what;
        std::function<void()> make;
        fs::file_type type; // of what the path names, links not followed
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a folder", [&] { fs::create_directory(path); }, fs::file_type::directory},
        {"a link to a named pipe",
         [&] {
             ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
             fs::create_symlink("pipe", path);
         },
         fs::file_type::symlink},
        {"a link to itself", [&] { fs::create_symlink("NFLSCHED.DTW", path); },
         fs::file_type::symlink},
        {"a socket",
         [&] {
             int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The text is cut to what sun_path holds, so the scratch folder's path must be short
             // enough to fit.
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
             // Binding creates the socket's file, which stays after the descriptor is closed and
             // is there when the save runs.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         fs::file_type::socket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "pipe");
        fs::remove_all(path);
        c.make();
        // Status 0 means that the save was refused. Opening a named pipe for writing can block
        // until a reader comes, so the attempt is made in a child and not in the test process.
        EXPECT_EQ(runInChild([&] { return save(path, "new") ? 1 : 0; }, std::nullopt, 5), 0);
        EXPECT_EQ(fs::symlink_status(path).type(), c.type);
        EXPECT_TRUE(temporariesIn(dir.path()).empty());
    }
}

// A child that is stopped in the middle of a save, its temporary file written.
class SaveInProgress {
public:
    // Two pipes steer the child. Over ready it sends one byte once it has written to its device;
    // on never it then waits for a byte that is not sent. The parent keeps the write end of never
    // open, because closing it would end the child's read and let the save run on.
    explicit SaveInProgress(const fs::path& path) {
        int ready[2], never[2];
        if (::pipe(ready) != 0 || ::pipe(never) != 0)
            throw std::runtime_error("no pipe");
        pid_ = ::fork();
        // The child closes its own copy of never[1]; otherwise its read would not end even if the
        // parent went away. It leaves through _exit, so the exit handlers inherited from the test
        // program do not run a second time.
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(never[1]);
            saveFileAtomically(path.string(), [&](ByteDevice& d) {
                writeText(d, "half");
                char c = 1;
                (void)!::write(ready[1], &c, 1);
                (void)!::read(never[0], &c, 1);
                // Reached only when the read ends without a kill; refusing then means that "half"
                // is not saved.
                return false;
            });
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(never[0]);
        never_ = never[1];
        pollfd wait{ready[0], POLLIN, 0};
        char c = 0;
        // Waits ten seconds at most. If the child ends early, poll still reports the closed pipe
        // but read returns 0, so started_ is false.
        started_ = ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~SaveInProgress() {
        // Comes before never_ is closed, since closing it first would wake the child and let it go
        // on with the save.
        kill();
        ::close(never_);
    }
    // A copy would kill the same child and close the same descriptor a second time.
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;

    bool started() const { return started_; }
    pid_t pid() const { return pid_; }
    // As `kill -9` would, and reaped: a process not yet waited for still answers.
    void kill() {
        // A negative pid_ marks a child already reaped, so the destructor may call this again
        // after a test did. Passed on to the system call, a negative number would mean a process
        // group.
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // Keeps the number, with its sign changed, so that a test can still build file names from
        // the dead process's id.
        pid_ = -pid_;
    }

private:
    // Positive while the child may be running, negative once it was killed and reaped.
    pid_t pid_ = 0;
    // The write end of the pipe on which the child waits; nothing is written to it.
    int never_ = -1;
    bool started_ = false;
};

TEST(LeftoverTemporaries, OnlyThoseOfDeadProcessesOfThisHostAreRemoved) {
    // The names kept below rely on this: if the tag were "another-host", the name meant to be
    // foreign would count as one of this host.
    ASSERT_FALSE(thisHostTag().empty());
    ASSERT_NE(thisHostTag(), "another-host");
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked file" : "the file itself");
        const testing::ScratchDir dir{"leftover"};
        const fs::path pool = dir.path() / "pool";
        const fs::path shared = dir.path() / "shared";
        fs::create_directory(pool);
        fs::create_directory(shared);
        const fs::path file = pool / "PLAYERS.DTW";
        const fs::path target = linked ? shared / "REAL.DTW" : file;
        std::ofstream(target) << "old contents";
        if (linked)
            fs::create_symlink("../shared/REAL.DTW", file);
        // The temporary lies beside the final target. With a link the removal is given the path in
        // pool and has to find the leftover in shared.
        const fs::path folder = target.parent_path();
        const std::string base = target.filename().string();

        SaveInProgress running(file);
        ASSERT_TRUE(running.started());
        ASSERT_EQ(temporariesIn(folder).size(), 1u);
        const std::string leftover = temporariesIn(folder).front();
        // The child is stopped but alive, so its temporary still belongs to a save in progress.
        EXPECT_EQ(removeLeftoverTemporaries({file.string()}), 0u);
        EXPECT_TRUE(fs::exists(folder / leftover));

        running.kill();
        // pid() is negative after kill(), so the minus gives back the number that stands in the
        // leftover's name.
        const pid_t dead = -running.pid();
        // What may look like a leftover but is none of this program's to take.
        const std::string kept[] = {
            "." + base + ".tmp-another-host-" + std::to_string(dead) + "-0",
            fs::path(temporaryNameStem((folder / "OTHER.DTW").string(), dead)).filename().string() +
                "0",
            "." + base + ".tmp-" + std::to_string(dead) + "-0",
            "." + base + ".tmp-" + thisHostTag() + "-1-0",
        };
        // Each name differs from a real leftover in one part: a foreign host tag, another file's
        // name, no host tag, or the process number 1, which belongs to a running process.
        for (const std::string& name : kept)
            std::ofstream(folder / name) << "x";

        EXPECT_EQ(removeLeftoverTemporaries({file.string()}), 1u);
        EXPECT_FALSE(fs::exists(folder / leftover));
        for (const std::string& name : kept)
            EXPECT_TRUE(fs::exists(folder / name)) << name;
        EXPECT_EQ(contentsOf(target), "old contents");
        // A second pass finds nothing, so the names kept are not counted as removed either.
        EXPECT_EQ(removeLeftoverTemporaries({file.string()}), 0u);
    }
}

TEST(LeftoverTemporaries, ASaveOfThisProcessIsLeftAlone) {
    const testing::ScratchDir dir{"own"};
    const fs::path file = dir.path() / "PLAYERS.DTW";
    // Starts at 1, so the 0 expected at the end can only come from the call inside the writer.
    std::size_t removed = 1;
    EXPECT_TRUE(saveFileAtomically(file.string(), [&](ByteDevice& d) {
        // Runs while this save's own temporary exists. Taking it for a leftover would remove the
        // file that the save is about to put in place.
        removed = removeLeftoverTemporaries({file.string()});
        return writeText(d, "new");
    }));
    EXPECT_EQ(removed, 0u);
    EXPECT_EQ(contentsOf(file), "new");
}

} // namespace
} // namespace varno
