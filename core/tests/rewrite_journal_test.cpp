// SPDX-License-Identifier: MIT
// An in-place rewrite cut off anywhere leaves the old or the new file, never a mix: the
// journal written before the first byte is overwritten puts the old content back at the
// next load, which says so once.
#include "core/rewrite_journal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/in_place_rewrite.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/schedule.h"
#include "core/tests/child_process.h"
#include "core/tests/players_fixture.h"
#include "core/tests/scratch_dir.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool noJournalLeft(const fs::path& file) {
    for (const std::string& journal : rewriteJournalPaths(file.string()))
        if (fs::exists(journal))
            return false;
    return true;
}

// Root may make files in a read-only folder: there the rewrite runs as nobody.
std::optional<uid_t> ordinaryUser() {
    return ::geteuid() == 0 ? std::optional<uid_t>(testing::NobodyId) : std::nullopt;
}

// The state folder of these tests, in place of the user's own.
class StateFolder {
public:
    StateFolder() {
        fs::permissions(dir_.path(), fs::perms::all);
        const char* before = std::getenv("XDG_STATE_HOME");
        previous_ = before ? std::optional<std::string>(before) : std::nullopt;
        ::setenv("XDG_STATE_HOME", dir_.path().c_str(), 1);
    }
    ~StateFolder() {
        if (previous_)
            ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
    }
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;
    fs::path journals() const { return dir_.path() / "VARNO"; }

private:
    const testing::ScratchDir dir_{"state"};
    std::optional<std::string> previous_;
};

// A pool file that must be rewritten in place: beside a second hard link, or alone in a
// folder made read-only around it (then the journal goes to the state folder).
class InPlaceFile {
public:
    explicit InPlaceFile(bool readOnlyFolder) : readOnly_(readOnlyFolder) {
        fs::permissions(dir_.path(), fs::perms(0777));
        file_ = dir_.path() / "PLAYERS.DTW";
        std::ofstream(file_) << "";
        fs::permissions(file_, fs::perms(0666));
        if (readOnly_)
            fs::permissions(dir_.path(), fs::perms(0555));
        else
            fs::create_hard_link(file_, dir_.path() / "SECOND.DTW");
    }
    ~InPlaceFile() { fs::permissions(dir_.path(), fs::perms(0777)); }
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    const fs::path& path() const { return file_; }
    void put(const std::string& text) const {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
    }
    std::optional<uid_t> saver() const { return readOnly_ ? ordinaryUser() : std::nullopt; }

private:
    const testing::ScratchDir dir_{"journal"};
    bool readOnly_;
    fs::path file_;
};

bool saveText(const fs::path& path, const std::string& text) {
    return saveFileAtomically(path.string(), [&](ByteDevice& device) {
        return device.write(text.data(), text.size()) == text.size();
    });
}

// The rewrite killed as it writes: before any byte, part way, with every byte written
// but the length not yet cut, growing and shrinking; in both places a journal can be.
TEST(RewriteJournal, AKillAnywhereInTheWriteLeavesTheOldFileAtTheNextLoad) {
    const StateFolder state;
    const std::string old(300000, 'o');
    struct Cut {
        std::size_t newSize;
        std::size_t writtenBeforeKill;
    } cuts[] = {{500000, 0},      {500000, 1},     {500000, 262144},
                {500000, 499999}, {100000, 50000}, {100000, 100000}};
    for (bool readOnlyFolder : {false, true}) {
        const InPlaceFile file(readOnlyFolder);
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(std::string(readOnlyFolder ? "read-only folder, " : "linked, ") +
                         std::to_string(cut.newSize) + " bytes cut at " +
                         std::to_string(cut.writtenBeforeKill));
            file.put(old);
            const std::vector<std::uint8_t> next(cut.newSize, 'n');
            const int status = testing::runInChild(
                [&] {
                    auto killed = [&](int fd, const std::uint8_t* data, std::size_t,
                                      std::uint64_t offset) {
                        writeAllAt(fd, data, cut.writtenBeforeKill, offset);
                        ::raise(SIGKILL);
                        return false;
                    };
                    rewriteFileInPlace(file.path().string(), next, killed);
                    return 0;
                },
                file.saver());
            EXPECT_EQ(status, -1) << "the child was to be killed in the write";
            EXPECT_FALSE(noJournalLeft(file.path()));
            if (readOnlyFolder) {
                EXPECT_TRUE(fs::exists(state.journals()));
            }
            EXPECT_TRUE(restoreInterruptedRewrite(file.path().string()));
            EXPECT_EQ(contentsOf(file.path()), old);
            EXPECT_TRUE(noJournalLeft(file.path()));
            // Restored once: the next load finds nothing to do.
            EXPECT_FALSE(restoreInterruptedRewrite(file.path().string()));
        }
    }
}

// Kills at random moments of saves going on one after another: each leaves one of the
// two contents whole once the load has looked for a journal.
TEST(RewriteJournal, KillsDuringSavesLeaveTheOldOrTheNewFileNeverAMix) {
    const StateFolder state;
    const InPlaceFile file(false);
    // Sizes as a pool of some 1,500 and some 900 players, so that the writes take time.
    const std::string first(811516, 'a');
    const std::string second(500000, 'b');
    file.put(first);
    std::mt19937 random(34);
    int kills = 0;
    int restored = 0;
    int torn = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (kills < 60 && std::chrono::steady_clock::now() < deadline) {
        const pid_t saver = ::fork();
        if (saver == 0) {
            for (;;)
                for (const std::string* text : {&second, &first})
                    saveText(file.path(), *text);
        }
        ::usleep(useconds_t(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        ++kills;
        restored += restoreInterruptedRewrite(file.path().string()) ? 1 : 0;
        const std::string now = contentsOf(file.path());
        torn += now == first || now == second ? 0 : 1;
    }
    std::cout << kills << " kills, " << restored << " inside a rewrite, " << torn << " torn\n";
    EXPECT_GE(kills, 10);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(noJournalLeft(file.path()));
}

TEST(RewriteJournal, AJournalCutShortOrOfARunningSaveIsNoReasonToRestore) {
    const StateFolder state;
    const InPlaceFile file(false);
    file.put("current");
    struct stat status = {};
    ASSERT_EQ(::stat(file.path().c_str(), &status), 0);
    const std::optional<std::string> journal =
        writeRewriteJournal(file.path().string(), status, Bytes{'o', 'l', 'd'});
    ASSERT_TRUE(journal);
    ASSERT_EQ(*journal, rewriteJournalPaths(file.path().string()).front());

    // Written by this process, as a save that is still going on elsewhere would be.
    const std::string whole = contentsOf(*journal);
    const int stillRunning = testing::runInChild(
        [&] { return restoreInterruptedRewrite(file.path().string()) ? 1 : 0; });
    EXPECT_EQ(stillRunning, 0);
    EXPECT_EQ(contentsOf(file.path()), "current");

    // Cut short: the rewrite had not begun.
    fs::resize_file(*journal, whole.size() - 1);
    EXPECT_FALSE(restoreInterruptedRewrite(file.path().string()));
    EXPECT_EQ(contentsOf(file.path()), "current");
    EXPECT_FALSE(fs::exists(*journal));
}

// The loads of the players file and of the schedule put the old content back and say so,
// once.
TEST(RewriteJournal, TheLoadSaysWhichFileWasRestored) {
    const StateFolder state;
    struct Case {
        const char* name;
        // Writes the file whole; then loads it, true when it loaded.
        std::function<void(const std::string&)> write;
        std::function<bool(const std::string&, UserPort&)> load;
    } cases[] = {
        {"PLAYERS.DTW",
         [](const std::string& path) {
             const Bytes bytes = testing::playersFile({{"AL", true}, {"CONS", true}});
             std::ofstream(path, std::ios::binary | std::ios::trunc)
                 << std::string(bytes.begin(), bytes.end());
         },
         [](const std::string& path, UserPort& port) {
             Pool pool;
             pool.PlayersFilePath = path;
             return LoadPlayersFile(pool, port) == PlayersFileLoad::Loaded &&
                    testing::names(*pool.players) == std::vector<std::string>{"AL", "CONS"};
         }},
        {"NFLSCHED.DTW",
         [](const std::string& path) {
             PoolSchedule schedule;
             ASSERT_TRUE(CreateScheduleFile(schedule, path));
         },
         [](const std::string& path, UserPort& port) {
             PoolSchedule schedule;
             return LoadScheduleFile(schedule, path, port);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::ScratchDir dir("journal-load");
        const std::string path = (dir.path() / c.name).string();
        c.write(path);
        fs::create_hard_link(path, dir.path() / "LINK.DTW");
        const Bytes old = testing::fileBytes(path);
        const int status = testing::runInChild([&] {
            auto killed = [&](int fd, const std::uint8_t* data, std::size_t n, std::uint64_t at) {
                writeAllAt(fd, data, n / 2, at);
                ::raise(SIGKILL);
                return false;
            };
            rewriteFileInPlace(path, Bytes(old.size() + 541, 'x'), killed);
            return 0;
        });
        ASSERT_EQ(status, -1);
        ASSERT_NE(testing::fileBytes(path), old);
        testing::ScriptedPort port;
        port.expectMessage(std::string(c.name) +
                               " was being saved when VARNO stopped; the version before that "
                               "save was restored.",
                           MessageIcon::Exclamation);
        EXPECT_TRUE(c.load(path, port));
        EXPECT_EQ(testing::fileBytes(path), old);
        testing::ScriptedPort again;
        EXPECT_TRUE(c.load(path, again));
    }
}

} // namespace
} // namespace varno
