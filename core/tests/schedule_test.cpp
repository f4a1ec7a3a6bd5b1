// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "core/schedule.h"
#include "core/schedule_csv.h"
#include "core/tests/fixtures_devices.h"
#include "core/tests/scratch_dir.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using testing::bytesOf;

const char* const InvalidFile = "Invalid NFLSCHED.DTW file. Aborting.";

// ADL aside, this overload sits beside the imported testing::bytesOf, so a braced byte list
// further down goes to that one and a PoolSchedule comes here. The result is the exact file image,
// which lets the tests compare two schedules by comparing bytes. The write is checked with EXPECT
// because ASSERT only works in functions that return void.
std::vector<std::uint8_t> bytesOf(const PoolSchedule& schedule) {
    MemoryDevice device;
    EXPECT_TRUE(writeSchedule(schedule, device));
    return device.bytes();
}

// A file that cannot be opened gives an empty vector instead of an error, so a comparison with a
// real image fails on its own.
std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Climbs from core/tests/schedule_test.cpp by three parents to the root of the source tree, so the
// data is found through the path the compiler was given and the source tree must be present when
// the test runs.
fs::path seasonCsv() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "nfl1995" /
           "schedule.csv";
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PoolSchedule season1995() {
    PoolSchedule schedule;
    CsvProblem problem;
    EXPECT_TRUE(scheduleFromCsv(readText(seasonCsv()), schedule, problem)) << problem.text();
    return schedule;
}

// A season in which almost every stored byte is non-zero, so a lost byte shows.
PoolSchedule busySchedule() {
    PoolSchedule schedule;
    for (int w = 1; w <= WeeksInFile; ++w) {
        schedule.setGamesPerWeek(w, 10 + w % 6);
        // Keeps both bytes of each word non-zero: week 1 gives 0x1101 and week 18 gives 0x2212. A
        // loader that drops or swaps one byte therefore cannot produce the same value.
        schedule.WeekSlotTable[std::size_t(w - 1)] = std::int16_t(0x0101 * w + 0x1000);
        for (int g = 0; g < SlotsPerWeek; ++g) {
            GameRecord& game = schedule.game(w, g);
            game.setVisitor(TeamId(1 + (w + g) % 30));
            game.setHome(TeamId(1 + (w * 3 + g) % 30));
            // Slots 0, 7 and 14 end in a tie and the others are won by the home team.
            // CorrectionsOnLoadingAreNoDamage relies on game 7 of the file being such a tie.
            game.setWinner(g % 7 == 0 ? TieTeam : game.home());
            // Odd slots get 100 added, so neighbours differ widely: slot 0 has 0.5, slot 1 has
            // 101.0 and slot 14 has 7.5. All are multiples of a half, which binary fractions hold
            // exactly.
            game.setSpread(0.5 + (g % 20) * 0.5 + (g % 2 ? 100.0 : 0.0));
            game.setWinPoints(std::int16_t(0x0101 * (g + 1)));
            game.setLosePoints(std::int16_t(0x0102 * (w + 1)));
        }
    }
    return schedule;
}

// GoogleTest builds a new fixture object for each test, so each one has its own dir_ member. The
// counts from filesInDir assume that nothing but the test and the code under test puts files
// there.
class ScheduleFileTest : public ::testing::Test {
protected:
    std::string path() const { return (dir_.path() / ScheduleFileName).string(); }
    // Counts the direct entries of the directory only. A subdirectory counts as one, whatever it
    // holds, and a leftover temporary file would raise the number.
    std::size_t filesInDir() const {
        return std::size_t(
            std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }
    // What a missing schedule file asks first.
    static testing::ScriptedPort& expectCreateQuestion(testing::ScriptedPort& port, Answer reply) {
        // The script is returned by reference so that a test can chain on what should follow the
        // reply, such as the advice after No or the error after a failed creation.
        return port.expectBeep().expectMessage("NFLSCHED.DTW file not found!\nCreate new one?",
                                               MessageIcon::Question, MessageButtons::YesNo, reply,
                                               Answer::Yes);
    }
    const testing::ScratchDir dir_{"schedule"};
};

TEST(ScheduleFormat, NewScheduleIs4119BytesWithItsTables) {
    PoolSchedule schedule;
    std::vector<std::uint8_t> bytes = bytesOf(schedule);
    // The length adds up as 7 signature bytes, 8 for the start of the collection, 270 games of 15
    // bytes, 18 bytes of games per week and 18 two-byte slot words: 7 + 8 + 4050 + 18 + 36 = 4119.
    ASSERT_EQ(bytes.size(), 4119u);
    const std::uint8_t head[] = {0x05, 0x00, 'U',  'I',  'O',  'G',  'D',  0x32, 0x00,
                                 0x0E, 0x01, 0x0E, 0x01, 0x1E, 0x00, 0xEC, 0x03};
    EXPECT_TRUE(std::equal(std::begin(head), std::end(head), bytes.begin()));
    for (int w = 1; w <= 18; ++w) {
        EXPECT_EQ(bytes[4065 + w - 1], w <= 17 ? 15 : 0) << "week " << w;
        // The words are stored low byte first. Week 18 has no games in a new schedule, so the
        // running total stops growing: week 17 gives 15 * 17 = 255 and week 18 gives 255 again.
        int slots = bytes[4083 + 2 * (w - 1)] | (bytes[4084 + 2 * (w - 1)] << 8);
        EXPECT_EQ(slots, 15 * std::min(w, 17)) << "week " << w;
    }
    // The games collection alone, without signature and tables.
    MemoryDevice games;
    // The object stream is closed before the size is read. 4058 is the full 4119 less the 7
    // signature bytes and the 54 bytes of tables.
    ObjectStream out(games, scheduleTypes());
    out.writeObject(&schedule.games());
    out.close();
    EXPECT_EQ(games.bytes().size(), 4058u);
}

// Each case puts its result in the last game of week 4 and a finished 3-0 win for team 5 in all
// other slots. A total of 3 would thus show that the wrong game was used, and -1 stands for no
// total. The shutout shows that a score of 0 is a real score: 10 + 0 gives 10.
TEST(ScheduleWeeks, LastGameDecidesCompletenessAndTheMondayTotal) {
    struct Case {
        const char* what;
        int games;
        TeamId lastWinner;
        std::int16_t winPoints, losePoints;
        bool complete;
        int total;
    } cases[] = {
        {"ten games, last one won", 10, 3, 24, 17, true, 41},
        {"ten games, no result yet", 10, NoTeam, 24, 17, false, -1},
        {"tie in the last game", 13, TieTeam, 20, 20, true, 40},
        {"a shutout", 14, 3, 10, 0, true, 10},
        {"damaged winner byte", 15, 77, 24, 17, false, -1},
        {"no games", 0, 3, 24, 17, false, -1},
        // A winner entered without scores: the game counts, but there is no total to
        // measure the guesses against.
        {"winner without scores", 15, 3, -1, -1, true, -1},
        {"winner without the losing score", 15, 3, 24, -1, true, -1},
    };
    for (const Case& c : cases) {
        PoolSchedule schedule;
        schedule.setGamesPerWeek(4, c.games);
        // Slots past the week's game count are filled too, so they can mislead code that takes the
        // last slot instead of the last game. With no games, c.games - 1 is -1, no slot matches,
        // and every slot holds the 3-0 result, yet the week must stay incomplete.
        for (int g = 0; g < SlotsPerWeek; ++g) {
            // Every other game has a result; only the last one counts.
            schedule.game(4, g).setWinner(g == c.games - 1 ? c.lastWinner : TeamId(5));
            schedule.game(4, g).setWinPoints(g == c.games - 1 ? c.winPoints : 3);
            schedule.game(4, g).setLosePoints(g == c.games - 1 ? c.losePoints : 0);
        }
        if (c.games > 0)
            EXPECT_EQ(schedule.lastGame(4), &schedule.game(4, c.games - 1)) << c.what;
        else
            EXPECT_EQ(schedule.lastGame(4), nullptr) << c.what;
        EXPECT_EQ(schedule.WeekComplete(4), c.complete) << c.what;
        EXPECT_EQ(schedule.MondayTotal(4), c.total) << c.what;
        // Week 5 keeps the 15 games of a new schedule without a result, so this also shows that
        // results in week 4 do not complete its neighbour.
        EXPECT_FALSE(schedule.WeekComplete(5));
    }
}

// The loader reads whatever is there: a file cut anywhere after the collection's type
// id loads with every value that is not wholly present as zero.
TEST(ScheduleDamage, FileCutAtEveryLengthLoadsWhatIsThere) {
    const std::vector<std::uint8_t> full = bytesOf(busySchedule());
    ASSERT_EQ(full.size(), 4119u);
    struct Value {
        std::size_t offset, size;
    };
    // The list splits the file into the units that are read whole or not at all. It starts at 7
    // because a cut inside the signature is refused. The first entry is the collection's type id,
    // followed by its three header words with the count at 9.
    std::vector<Value> values = {{7, 2}, {9, 2}, {11, 2}, {13, 2}};
    for (std::size_t i = 0; i < GameCount; ++i) {
        // A record holds its type id at +0, visitor at +2, home at +3, winner at +4, the spread in
        // six bytes from +5, and the two scores at +11 and +13.
        std::size_t base = 15 + 15 * i;
        for (Value v : {Value{0, 2}, Value{2, 1}, Value{3, 1}, Value{4, 1}, Value{5, 6},
                        Value{11, 2}, Value{13, 2}})
            values.push_back({base + v.offset, v.size});
    }
    for (std::size_t w = 0; w < WeeksInFile; ++w)
        values.push_back({4065 + w, 1});
    for (std::size_t w = 0; w < WeeksInFile; ++w)
        values.push_back({4083 + 2 * w, 2});

    PoolSchedule schedule;
    for (std::size_t length = 0; length <= full.size(); ++length) {
        MemoryDevice device(std::vector<std::uint8_t>(full.begin(), full.begin() + length));
        bool loaded = readSchedule(schedule, device);
        // The signature takes bytes 0 to 6 and the collection's type id bytes 7 and 8, so 9 is the
        // shortest length at which the loader knows what it is reading.
        if (length < 9) {
            EXPECT_FALSE(loaded) << "cut at " << length;
            continue;
        }
        ASSERT_TRUE(loaded) << "cut at " << length;
        std::vector<std::uint8_t> expected = full;
        // A value counts as lost when its end lies beyond the cut, even if some of its bytes are
        // there. Cut at 20, the first game keeps its visitor, home and winner at 17 to 19, while
        // its spread, bytes 20 to 25, becomes zero.
        for (Value v : values) {
            if (v.offset + v.size > length)
                std::fill_n(expected.begin() + std::ptrdiff_t(v.offset), v.size, 0);
        }
        // Missing games become new records, so the collection always holds 270.
        expected[9] = expected[11] = 0x0E;
        expected[10] = expected[12] = 0x01;
        // Records made up for missing games are written with a game's type id like any other, so
        // these two bytes are restored even where the cut took them. This must follow the zeroing
        // loop, which would clear them again.
        for (std::size_t i = 0; i < GameCount; ++i) {
            expected[15 + 15 * i] = 0xEC;
            expected[16 + 15 * i] = 0x03;
        }
        ASSERT_EQ(bytesOf(schedule), expected) << "cut at " << length;
    }
}

TEST(ScheduleDamage, ForeignOrMissingGamesBecomeNewRecords) {
    std::vector<std::uint8_t> bytes = bytesOf(busySchedule());
    // Three good games, then an empty string collection (a registered type of the wrong
    // kind) and an absent item; the collection claims only those five.
    std::vector<std::uint8_t> damaged(bytes.begin(), bytes.begin() + 15 + 15 * 3);
    damaged[9] = 5; // count 5: three games, one string collection, one absent item
    damaged[10] = 0;
    // The first nine bytes are the empty string collection, its type id 0x0045 and eight zeros.
    // The last two are a type id of 0, which marks an absent item.
    for (int b : {0x45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        damaged.push_back(std::uint8_t(b));
    damaged.insert(damaged.end(), bytes.begin() + 4065, bytes.end());

    PoolSchedule schedule;
    // readSchedule is given an lvalue device here. Dereferencing the temporary unique_ptr supplies
    // one without a named variable, and it lives until the end of the full expression, after the
    // load has finished.
    ASSERT_TRUE(readSchedule(schedule, *std::make_unique<MemoryDevice>(damaged)));
    ASSERT_EQ(schedule.games().count(), std::size_t(GameCount));
    PoolSchedule busy = busySchedule();
    for (int g = 0; g < SlotsPerWeek; ++g) {
        const GameRecord& game = schedule.game(1, g);
        const GameRecord& original = busy.game(1, g);
        if (g < 3) {
            EXPECT_EQ(game.visitor(), original.visitor()) << g;
            EXPECT_EQ(game.spread(), original.spread()) << g;
        } else {
            EXPECT_EQ(game.visitor(), NoTeam) << g;
            EXPECT_EQ(game.winPoints(), 0) << g;
        }
    }
    // The tables match only if the loader consumed exactly the bytes of the two odd items. One
    // byte too many or too few would shift every table value.
    EXPECT_EQ(schedule.GamesPerWeek, busy.GamesPerWeek);
    EXPECT_EQ(schedule.WeekSlotTable, busy.WeekSlotTable);
    EXPECT_EQ(bytesOf(schedule).size(), 4119u);
}

TEST(ScheduleDamage, GamesPerWeekAboveFifteenIsCappedAndExtraGamesAreKept) {
    PoolSchedule schedule;
    std::vector<std::uint8_t> bytes = bytesOf(schedule);
    // The table byte is set before the extra game is inserted, because the insertion moves both
    // tables 15 bytes further on.
    bytes[4065 + 17] = 200; // week 18
    bytes[9] = 0x0F;        // 271 games: one more, visitor 4
    bytes.insert(bytes.begin() + 4065, {0xEC, 0x03, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PoolSchedule loaded;
    ScheduleDamage damage;
    ASSERT_TRUE(readSchedule(loaded, *std::make_unique<MemoryDevice>(bytes), &damage));
    // An extra game that the stored count covers, and a games-per-week value that is capped, are
    // both accepted without being reported as damage. Saving keeps the extra record, hence 4119 +
    // 15 = 4134 bytes.
    EXPECT_FALSE(damage.found);
    EXPECT_EQ(loaded.gamesPerWeek(18), 15);
    EXPECT_EQ(loaded.lastGame(18), &loaded.game(18, 14));
    ASSERT_EQ(loaded.games().count(), 271u);
    EXPECT_EQ(static_cast<const GameRecord*>(loaded.games().at(270))->visitor(), 4);
    EXPECT_EQ(bytesOf(loaded).size(), 4134u);
}

TEST_F(ScheduleFileTest, AFileThatIsThereButCannotBeReadIsNeverOfferedForReplacing) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "Is a directory"},
        {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); },
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path());
        testing::ScriptedPort port;
        port.expectBeep().expectMessage(std::string("NFLSCHED.DTW cannot be read: ") + c.reason +
                                            ".\nIt is left as it is. Correct this, then "
                                            "restart VARNO.",
                                        MessageIcon::Stop);
        PoolSchedule schedule;
        EXPECT_FALSE(LoadScheduleFile(schedule, path(), port));
        // symlink_status looks at the link itself. A link to itself cannot be followed, so a check
        // that resolves it could not tell that it is still there.
        EXPECT_TRUE(fs::symlink_status(path()).type() == fs::file_type::directory ||
                    fs::is_symlink(path()));
        // Both kinds of entry use the same name, so the first must go before the next case can
        // create its own.
        fs::remove(path());
    }
}

TEST_F(ScheduleFileTest, RefusedFilesStopWithTheInvalidFileMessage) {
    std::vector<std::uint8_t> good = bytesOf(PoolSchedule());
    // Puts the seven good signature bytes before the given body, so these cases pass the signature
    // check and are refused for what stands where the games should be.
    auto withBody = [&](std::vector<std::uint8_t> body) {
        body.insert(body.begin(), good.begin(), good.begin() + 7);
        return body;
    };
    std::vector<std::uint8_t> lowerCase = good;
    // Only the five letters are replaced. The two bytes before them stay as they were, so the case
    // differs from a good file in letter case alone.
    std::copy_n("uiogd", 5, lowerCase.begin() + 2);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty file", {}},
        {"lower-case signature", lowerCase},
        {"absent signature", bytesOf({0, 0, 0x32, 0, 0, 0, 0, 0, 0, 0})},
        {"absent games", withBody(bytesOf({0, 0, 15, 15}))},
        {"a game record instead of the games",
         withBody(std::vector<std::uint8_t>(good.begin() + 15, good.begin() + 30))},
        {"a string collection instead", withBody(bytesOf({0x45, 0, 0, 0, 0, 0, 0, 0, 0}))},
        {"unknown type", withBody(bytesOf({0x39, 0x05, 1, 2, 3}))},
        {"garbage after the signature", withBody(bytesOf({0xFF, 0xFF, 0xFF, 0xFF}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path(), c.bytes);
        testing::ScriptedPort port;
        port.expectBeep().expectMessage(InvalidFile, MessageIcon::Stop);
        PoolSchedule schedule;
        // A marker set before the load. A loader that cleared or partly filled the schedule before
        // refusing the file would lose it.
        schedule.game(2, 2).setHome(7);
        EXPECT_FALSE(LoadScheduleFile(schedule, path(), port));
        EXPECT_EQ(schedule.game(2, 2).home(), 7) << "a refused file changes nothing";
    }
}

TEST_F(ScheduleFileTest, MissingFileAnsweredYesCreatesANewOne) {
    testing::ScriptedPort port;
    expectCreateQuestion(port, Answer::Yes);
    PoolSchedule schedule;
    // A new season has to replace what is in memory as well as on disk, so this visitor must be
    // back to 0 after the load.
    schedule.game(1, 0).setVisitor(3);
    ASSERT_TRUE(LoadScheduleFile(schedule, path(), port));
    EXPECT_EQ(fs::file_size(path()), 4119u);
    EXPECT_EQ(schedule.game(1, 0).visitor(), 0);
    EXPECT_EQ(schedule.gamesPerWeek(18), 0);
    EXPECT_EQ(fileBytes(path()), bytesOf(PoolSchedule()));
}

TEST_F(ScheduleFileTest, MissingFileAnsweredNoTellsHowToRecover) {
    testing::ScriptedPort port;
    expectCreateQuestion(port, Answer::No)
        .expectMessage("Click OK to quit, move NFLSCHED.DTW into the same directory as "
                       "VARNOW.EXE, then restart VARNO.",
                       MessageIcon::Information);
    PoolSchedule schedule;
    EXPECT_FALSE(LoadScheduleFile(schedule, path(), port));
    EXPECT_FALSE(fs::exists(path()));
}

TEST_F(ScheduleFileTest, CreationThatCannotWriteSaysSoAndStops) {
    testing::ScriptedPort port;
    expectCreateQuestion(port, Answer::Yes)
        .expectBeep()
        .expectMessage("NFLSCHED.DTW could not be created. Aborting.", MessageIcon::Stop);
    PoolSchedule schedule;
    // The directory "gone" does not exist. The file therefore counts as missing, which brings up
    // the question, and creating it then fails for the same reason.
    EXPECT_FALSE(
        LoadScheduleFile(schedule, (dir_.path() / "gone" / ScheduleFileName).string(), port));
}

TEST_F(ScheduleFileTest, SaveThenLoadKeepsEveryField) {
    PoolSchedule schedule = busySchedule();
    ASSERT_TRUE(SaveScheduleFile(schedule, path()));
    testing::ScriptedPort port;
    PoolSchedule loaded;
    // Set beforehand to show that a successful load clears the flag, since memory and file then
    // agree.
    loaded.ScheduleDirty = true;
    ASSERT_TRUE(LoadScheduleFile(loaded, path(), port));
    EXPECT_FALSE(loaded.ScheduleDirty);
    EXPECT_EQ(bytesOf(loaded), bytesOf(schedule));
    EXPECT_EQ(fileBytes(path()), bytesOf(schedule));
}

TEST_F(ScheduleFileTest, FileMissingItsLastWordLoadsAndSavesAtFullLength) {
    std::vector<std::uint8_t> bytes = bytesOf(busySchedule());
    // The slot words start at 4083, so the word of week 18 is at 4083 + 2 * 17 = 4117 and is the
    // only value lost. Week 17 must still load, and saving adds the missing word back as zero.
    bytes.resize(4117);
    writeFile(path(), bytes);
    testing::ScriptedPort port;
    PoolSchedule schedule;
    ASSERT_TRUE(LoadScheduleFile(schedule, path(), port));
    EXPECT_EQ(schedule.WeekSlotTable[17], 0);
    EXPECT_EQ(schedule.WeekSlotTable[16], busySchedule().WeekSlotTable[16]);
    ASSERT_TRUE(SaveScheduleFile(schedule, path()));
    std::vector<std::uint8_t> saved = fileBytes(path());
    ASSERT_EQ(saved.size(), 4119u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), saved.begin()));
}

// Builds the whole message that the port must see. A null copy selects the wording for the case in
// which no copy could be kept and the file is locked against saving.
std::string damagedText(int games, const char* copy) {
    return "NFLSCHED.DTW is damaged: " + std::to_string(games) + " games could be read. " +
           (copy ? std::string("A copy of the file as found is kept as ") + copy + "."
                 : std::string("No copy of it could be kept, so it will not be saved over."));
}

// Game g of the file starts at 15 + 15 g with its type id.
constexpr std::size_t gameAt(std::size_t g) {
    return 15 + 15 * g;
}

// The number in each case is how many games are read as games. A count of 200 stops the reading
// there. A count of 271 makes the loader take the first table bytes, 0x0B and 0x0C, for another
// record, so 270 remain. The file cut seven bytes into game 50 still counts that game, games 0 to
// 50 making 51.
TEST_F(ScheduleFileTest, DamagedFileIsCopiedAsFoundAndToldOnce) {
    const std::vector<std::uint8_t> whole = bytesOf(busySchedule());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int games;
    } cases[] = {
        {"a stored count below the games", [](auto& b) { b[9] = 200, b[10] = 0; }, 200},
        {"a stored count above the games", [](auto& b) { b[9] = 0x0F; }, 270},
        {"a game of an unregistered type",
         [](auto& b) { b[gameAt(100)] = 0x34, b[gameAt(100) + 1] = 0x12; }, 100},
        {"cut inside the games", [](auto& b) { b.resize(gameAt(50) + 7); }, 51},
        {"an absent game",
         [](auto& b) {
             // The whole 15-byte record is taken out before the two zero bytes go in at the same
             // place, so the tables still follow directly after the absent item.
             b.erase(b.begin() + gameAt(269), b.begin() + gameAt(270));
             b.insert(b.begin() + gameAt(269), {0, 0});
         },
         269},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy from the case before is removed, so that each case gets the name NFLSCHED.BAD
        // and the count of two files holds.
        fs::remove(dir_.path() / "NFLSCHED.BAD");
        std::vector<std::uint8_t> damaged = whole;
        c.damage(damaged);
        writeFile(path(), damaged);
        testing::ScriptedPort port;
        port.expectMessage(damagedText(c.games, "NFLSCHED.BAD"), MessageIcon::Exclamation);
        PoolSchedule schedule;
        ASSERT_TRUE(LoadScheduleFile(schedule, path(), port));
        EXPECT_EQ(fileBytes(dir_.path() / "NFLSCHED.BAD"), damaged);
        EXPECT_EQ(fileBytes(path()), damaged);

        // This port has no messages scripted. Loading the same damaged file again should pass
        // quietly and add no second copy, leaving the schedule and NFLSCHED.BAD.
        testing::ScriptedPort again;
        ASSERT_TRUE(LoadScheduleFile(schedule, path(), again));
        EXPECT_EQ(filesInDir(), 2u);
        // Copied, the file may be saved over; what is saved loads without damage.
        ASSERT_TRUE(SaveScheduleFile(schedule, path()));
        PoolSchedule next;
        testing::ScriptedPort nextStart;
        ASSERT_TRUE(LoadScheduleFile(next, path(), nextStart));
        EXPECT_EQ(bytesOf(next), fileBytes(path()));
    }
}

TEST_F(ScheduleFileTest, CorrectionsOnLoadingAreNoDamage) {
    std::vector<std::uint8_t> whole = bytesOf(busySchedule());
    std::vector<std::uint8_t> badWinner = whole;
    ASSERT_EQ(badWinner[gameAt(7) + 4], TieTeam) << "the winner byte of game 7";
    badWinner[gameAt(7) + 4] = 200;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"a whole file", whole},
        {"the last word missing", std::vector<std::uint8_t>(whole.begin(), whole.end() - 2)},
        {"the tables missing", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 4065)},
        {"a winner byte above 31", badWinner},
    };
    // The winner case has to stay last, because the check after the loop reads the file that its
    // save left behind. A count of one file shows that no copy was made for these corrections.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path(), c.bytes);
        testing::ScriptedPort silent;
        PoolSchedule schedule;
        ASSERT_TRUE(LoadScheduleFile(schedule, path(), silent));
        EXPECT_EQ(filesInDir(), 1u);
        ASSERT_TRUE(SaveScheduleFile(schedule, path()));
        EXPECT_EQ(fs::file_size(path()), 4119u);
    }
    // The winner byte above 31 was stored as 0, so it is written as 0.
    EXPECT_EQ(fileBytes(path())[gameAt(7) + 4], 0);
}

TEST_F(ScheduleFileTest, DamagedFileWithoutACopyIsNeverSavedOver) {
    std::vector<std::uint8_t> damaged = bytesOf(busySchedule());
    damaged[9] = 200, damaged[10] = 0;
    writeFile(path(), damaged);
    // Takes every name a copy could be given with a one-byte file that differs from the damaged
    // one, so no copy can be kept.
    for (const std::string& name : damagedCopyNames(path()))
        writeFile(name, {1});
    testing::ScriptedPort port;
    port.expectMessage(damagedText(200, nullptr), MessageIcon::Exclamation);
    PoolSchedule schedule;
    ASSERT_TRUE(LoadScheduleFile(schedule, path(), port));
    // The refusal belongs to this path and protects the only remaining original. The same schedule
    // can still be saved under another name, as the last check shows.
    EXPECT_FALSE(SaveScheduleFile(schedule, path()));
    EXPECT_EQ(fileBytes(path()), damaged);
    // Saved elsewhere, as a tool may, it is written as ever.
    EXPECT_TRUE(SaveScheduleFile(schedule, (dir_.path() / "COPY.DTW").string()));
}

// A save that cannot store every byte reports failure, however far it got.
TEST(ScheduleSave, ShortOrRefusedWritesFailAtEveryLength) {
    PoolSchedule schedule = busySchedule();
    for (bool osError : {false, true}) {
        // The loop fails at each capacity from 0 to 4118, so a write error has to be noticed in
        // the signature, in any game and in the last table word alike. Exactly 4119 bytes must be
        // enough.
        for (std::size_t capacity = 0; capacity < 4119; ++capacity) {
            testing::FullDevice device(capacity, osError);
            ASSERT_FALSE(writeSchedule(schedule, device)) << capacity << " os " << osError;
        }
        testing::FullDevice roomy(4119, osError);
        EXPECT_TRUE(writeSchedule(schedule, roomy));
    }
}

TEST_F(ScheduleFileTest, FailedSaveLeavesTheOldFileWhole) {
    PoolSchedule old;
    ASSERT_TRUE(SaveScheduleFile(old, path()));
    const std::vector<std::uint8_t> before = fileBytes(path());
    PoolSchedule changed = busySchedule();

    // Over a directory: the rename is refused.
    fs::create_directories(dir_.path() / "sub" / ScheduleFileName / "inside");
    EXPECT_FALSE(SaveScheduleFile(changed, (dir_.path() / "sub" / ScheduleFileName).string()));
    EXPECT_TRUE(fs::is_directory(dir_.path() / "sub" / ScheduleFileName / "inside"));
    // The one entry allowed is the directory that stands in the way of the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path() / "sub"), fs::directory_iterator()),
              1)
        << "no temporary file left behind";

    // Into a directory that does not exist: nothing can be created.
    EXPECT_FALSE(SaveScheduleFile(changed, (dir_.path() / "none" / ScheduleFileName).string()));

    // Into a read-only directory (the system lets an administrator write anyway).
    if (::geteuid() != 0) {
        // Without write permission on the directory no file can be created in it or renamed over
        // the old one. Permission is given back right after the attempt, before anything else
        // needs to change the directory.
        fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveScheduleFile(changed, path()));
        fs::permissions(dir_.path(), fs::perms::owner_all);
    }
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(filesInDir(), 2u); // the schedule and "sub"
}

TEST(ShippedSeason, The1995ScheduleRoundTripsByteForByte) {
    PoolSchedule schedule = season1995();
    std::vector<std::uint8_t> bytes = bytesOf(schedule);
    ASSERT_EQ(bytes.size(), 4119u);
    PoolSchedule loaded;
    ASSERT_TRUE(readSchedule(loaded, *std::make_unique<MemoryDevice>(bytes)));
    EXPECT_EQ(bytesOf(loaded), bytes);

    // Every row of the table is in its slot, and nothing else is filled in.
    std::istringstream csv(readText(seasonCsv()));
    std::string line;
    // Skips the heading row. The rows after it are read as week, slot, visitor and home, with the
    // slot counted from 0 as game() expects.
    std::getline(csv, line);
    std::array<int, 18> rows{};
    while (std::getline(csv, line)) {
        std::istringstream row(line);
        std::string week, slot, visitor, home;
        std::getline(row, week, ',');
        std::getline(row, slot, ',');
        std::getline(row, visitor, ',');
        std::getline(row, home, ',');
        const GameRecord& game = loaded.game(std::stoi(week), std::stoi(slot));
        EXPECT_EQ(teamText(game.visitor()), visitor) << line;
        EXPECT_EQ(teamText(game.home()), home) << line;
        EXPECT_EQ(game.winnerValue(), NoTeam);
        EXPECT_EQ(game.spread(), 0.0);
        ++rows[std::size_t(std::stoi(week) - 1)];
    }
    // The row count must equal the games of the week and every slot from that number on must be
    // empty. Together with the checks by row, this shows that the games fill the slots from 0
    // without gaps.
    for (int w = 1; w <= 18; ++w) {
        EXPECT_EQ(loaded.gamesPerWeek(w), rows[std::size_t(w - 1)]) << w;
        for (int g = loaded.gamesPerWeek(w); g < SlotsPerWeek; ++g)
            EXPECT_EQ(loaded.game(w, g).visitor(), NoTeam) << w << "/" << g;
    }
    EXPECT_EQ(loaded.WeekSlotTable, PoolSchedule().WeekSlotTable);

    // The file the build ships, when it has been built beside this test.
    fs::path shipped = fs::current_path().parent_path() / "data" / ScheduleFileName;
    // The skip comes last because it ends the test at once. The round trip and the table have been
    // checked by then, and only the comparison with the built file is left out.
    if (!fs::exists(shipped))
        GTEST_SKIP() << shipped << " not built";
    EXPECT_EQ(fileBytes(shipped), bytes);
}

} // namespace
} // namespace varno
