// SPDX-License-Identifier: MIT
// The schedule file of the NFL league: its bytes, its damage, and a schedule of one league
// given to a pool of the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/object_stream.h"
#include "core/schedule.h"
#include "core/tests/scratch_dir.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Where the NFL file keeps things: signature (11), season (2), the collection's type and
// header (8), 288 games of 21 bytes, 18 game counts, 18 week-slot words.
constexpr std::size_t GamesAt = 21;
constexpr std::size_t GameSize = 21;
constexpr std::size_t CountsAt = GamesAt + 288 * GameSize; // 6069
constexpr std::size_t NflFileSize = CountsAt + 18 + 36;    // 6123

constexpr std::size_t gameAt(std::size_t g) {
    return GamesAt + GameSize * g;
}

Bytes bytesOf(const PoolSchedule& schedule) {
    MemoryDevice device;
    EXPECT_TRUE(writeSchedule(schedule, device));
    return device.bytes();
}

Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The 2025 season's shape: 16-game weeks, a bye week of 13 games, every game with a
// kickoff, a tie, and winners numbered past the tie (TEN 32, WAS 33).
PoolSchedule nfl2025() {
    const League& nfl = leagueNfl();
    PoolSchedule schedule(nfl);
    schedule.setSeason(2025);
    for (int w = 1; w <= WeeksInFile; ++w) {
        const int games = w == 5 ? 13 : 16;
        schedule.setGamesPerWeek(w, games);
        for (int g = 0; g < games; ++g) {
            GameRecord& game = schedule.game(w, g);
            game.setVisitor(nfl.teams()[std::size_t(2 * g)]);
            game.setHome(nfl.teams()[std::size_t(2 * g + 1)]);
            game.setWinner(g % 5 == 0 ? game.home() : game.visitor());
            game.setSpread(g % 3 ? 3.5 : 0.0);
            game.setWinPoints(std::int16_t(20 + g));
            game.setLosePoints(std::int16_t(g));
            game.setKickoff({20250904 + 7 * (w - 1) + g % 3, std::int16_t(g % 2 ? 1300 : 2015)});
        }
    }
    schedule.game(13, 3).setWinner(TieTeam);
    schedule.game(13, 3).setWinPoints(40);
    schedule.game(13, 3).setLosePoints(40);
    return schedule;
}

TEST(NflScheduleFile, BytesAreTheLeaguesLayoutAndRoundTripExactly) {
    const PoolSchedule season = nfl2025();
    const Bytes bytes = bytesOf(season);
    ASSERT_EQ(bytes.size(), NflFileSize);
    // Signature "VARNO NFL", season 2025, the collection (type 50) of 288, limit 288, delta 32.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + GamesAt),
              (Bytes{0x09, 0x00, 'V',  'A',  'R',  'N',  'O',  ' ',  'N',  'F', 'L',
                     0xE9, 0x07, 0x32, 0x00, 0x20, 0x01, 0x20, 0x01, 0x20, 0x00}));
    const auto game = [&bytes](int week, int slot) {
        const std::size_t at = gameAt(std::size_t(16 * (week - 1) + slot));
        return Bytes(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 21));
    };
    // Week 13, slot 3: CIN (7) at CLE (8), a 40-40 tie, no spread, kickoff 13:00 on the
    // date as written (yyyymmdd as a number, stored whatever it holds).
    const std::int32_t date = 20250904 + 7 * 12;
    EXPECT_EQ(game(13, 3), (Bytes{0xF6,
                                  0x03,
                                  7,
                                  8,
                                  TieTeam,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  40,
                                  0,
                                  40,
                                  0,
                                  std::uint8_t(date & 0xFF),
                                  std::uint8_t((date >> 8) & 0xFF),
                                  std::uint8_t((date >> 16) & 0xFF),
                                  std::uint8_t(date >> 24),
                                  0x14,
                                  0x05}));
    // Week 1, slot 15: TEN at WAS, WAS's win (slot 15 = 3 x 5).
    EXPECT_EQ(game(1, 15)[2], 32);
    EXPECT_EQ(game(1, 15)[3], 33);
    EXPECT_EQ(game(1, 15)[4], 33);
    // The week's game counts, then the week-slot words (16, 32, ..., 288).
    EXPECT_EQ(bytes[CountsAt + 3], 16);
    EXPECT_EQ(bytes[CountsAt + 4], 13);
    EXPECT_EQ(bytes[CountsAt + 18], 16);
    EXPECT_EQ(bytes[CountsAt + 18 + 2 * 17], 0x20);
    EXPECT_EQ(bytes[CountsAt + 18 + 2 * 17 + 1], 0x01);

    PoolSchedule loaded;
    MemoryDevice device(bytes);
    ScheduleDamage damage;
    ASSERT_TRUE(readSchedule(loaded, device, &damage));
    EXPECT_FALSE(damage.found);
    EXPECT_EQ(&loaded.league(), &leagueNfl());
    EXPECT_EQ(loaded.season(), 2025);
    EXPECT_EQ(loaded.gamesPerWeek(5), 13);
    EXPECT_EQ(loaded.game(13, 3).winner(), TieTeam);
    EXPECT_EQ(loaded.game(1, 15).winner(), 33);
    EXPECT_EQ(loaded.game(18, 15).kickoff(), season.game(18, 15).kickoff());
    EXPECT_EQ(bytesOf(loaded), bytes);
}

class NflScheduleLoad : public ::testing::Test {
protected:
    std::string path() const { return (dir_.path() / ScheduleFileName).string(); }
    fs::path badCopy() const { return dir_.path() / "NFLSCHED.BAD"; }
    const testing::ScratchDir dir_{"nfl-schedule"};
};

// Damage is judged as in 1995: the file is kept as found, what precedes the damage loads,
// and what is saved then loads whole.
TEST_F(NflScheduleLoad, DamagedFileIsCopiedAsFound) {
    const Bytes whole = bytesOf(nfl2025());
    Bytes game1995;
    {
        MemoryDevice device;
        ObjectStream out(device, scheduleTypes());
        GameRecord old(league1995());
        out.writeObject(&old);
        out.close();
        game1995 = device.bytes();
    }
    const struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        int games;
    } cases[] = {
        {"cut inside the games", [](Bytes& b) { b.resize(gameAt(50) + 7); }, 51},
        {"a game of the 1995 league among them",
         [&game1995](Bytes& b) {
             b.erase(b.begin() + gameAt(100), b.begin() + gameAt(101));
             b.insert(b.begin() + gameAt(100), game1995.begin(), game1995.end());
         },
         287},
        {"bytes after the tables",
         [](Bytes& b) {
             b.insert(b.end(), {1, 2, 3});
         },
         288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(badCopy());
        Bytes damaged = whole;
        c.damage(damaged);
        writeFile(path(), damaged);
        testing::ScriptedPort port;
        port.expectMessage("NFLSCHED.DTW is damaged: " + std::to_string(c.games) +
                               " games could be read. A copy of the file as found is kept as "
                               "NFLSCHED.BAD.",
                           MessageIcon::Exclamation);
        PoolSchedule schedule(leagueNfl());
        ASSERT_TRUE(LoadScheduleFile(schedule, path(), port, leagueNfl()));
        EXPECT_EQ(fileBytes(badCopy()), damaged);
        EXPECT_EQ(schedule.game(1, 0).visitor(), nfl2025().game(1, 0).visitor());
        ASSERT_TRUE(SaveScheduleFile(schedule, path()));
        MemoryDevice saved(fileBytes(path()));
        PoolSchedule next;
        ScheduleDamage damage;
        ASSERT_TRUE(readSchedule(next, saved, &damage));
        EXPECT_FALSE(damage.found);
        EXPECT_EQ(fileBytes(path()).size(), NflFileSize);
    }
}

// A pool of one league given the other's schedule: the NFL pool names the file's league;
// the 1995 pool knows no other signature and says what it always said.
TEST_F(NflScheduleLoad, ScheduleOfTheOtherLeagueIsRefusedAndLeftAsItIs) {
    const struct Case {
        const char* what;
        const League& pool;
        Bytes file;
        std::string message;
    } cases[] = {
        {"a 1995 schedule in an NFL pool", leagueNfl(), bytesOf(PoolSchedule()),
         "NFLSCHED.DTW is a schedule file of the 1995 league; this pool is of the NFL (2002 "
         "on). It is left as it is."},
        {"an NFL schedule in a 1995 pool", league1995(), bytesOf(nfl2025()),
         "Invalid NFLSCHED.DTW file. Aborting."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path(), c.file);
        PoolSchedule schedule(c.pool);
        testing::ScriptedPort port;
        port.expectBeep().expectMessage(c.message, MessageIcon::Stop);
        EXPECT_FALSE(LoadScheduleFile(schedule, path(), port, c.pool));
        EXPECT_EQ(&schedule.league(), &c.pool);
        EXPECT_EQ(fileBytes(path()), c.file);
        EXPECT_FALSE(fs::exists(badCopy()));
        // A pool of the file's own league takes it.
        testing::ScriptedPort silent;
        const League& own = c.pool.id == LeagueId::Nfl1995 ? leagueNfl() : league1995();
        PoolSchedule right(own);
        EXPECT_TRUE(LoadScheduleFile(right, path(), silent, own));
        EXPECT_EQ(bytesOf(right), c.file);
    }
}

TEST_F(NflScheduleLoad, TheLeagueOfAFileIsKnownFromItsSignatureAlone) {
    writeFile(path(), bytesOf(nfl2025()));
    EXPECT_EQ(leagueOfScheduleFile(path()), &leagueNfl());
    writeFile(path(), bytesOf(PoolSchedule()));
    EXPECT_EQ(leagueOfScheduleFile(path()), &league1995());
    EXPECT_EQ(leagueOfScheduleFile((dir_.path() / "none").string()), nullptr);
    const struct {
        const char* what;
        Bytes bytes;
        const League* league;
    } cases[] = {
        {"NFL signature, nothing after it",
         {9, 0, 'V', 'A', 'R', 'N', 'O', ' ', 'N', 'F', 'L'},
         &leagueNfl()},
        {"1995's signature read as a prefix", {6, 0, 'U', 'I', 'O', 'G', 'D', 'X'}, &league1995()},
        {"cut inside the signature", {9, 0, 'V', 'A', 'R'}, nullptr},
        {"no league's signature", {3, 0, 'N', 'F', 'L'}, nullptr},
        {"empty", {}, nullptr},
    };
    for (const auto& c : cases) {
        MemoryDevice device(c.bytes);
        EXPECT_EQ(leagueOfScheduleFile(device), c.league) << c.what;
    }
    // The signature check of a reader that knows 1995 alone (an older VARNO) refuses an
    // NFL file, so such a reader says "Invalid NFLSCHED.DTW file." and never takes it.
    MemoryDevice nfl(bytesOf(nfl2025()));
    ObjectStream in(nfl, scheduleTypes());
    EXPECT_FALSE(readFileSignature(in));
}

} // namespace
} // namespace varno
