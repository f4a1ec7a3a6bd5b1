// SPDX-License-Identifier: MIT
#include "core/picks_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "core/folder_files.h"
#include "core/players_format.h"
#include "core/schedule.h"
#include "core/tests/fixtures_devices.h"
#include "core/tests/scratch_dir.h"
#include "core/text_case.h"
#include "core/windows_1252.h"

namespace varno {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::bytesOf;

// BOB's week 3: team 5 for game 1, team 11 for game 2, no further picks, 41 points.
PicksFileRecord bobsWeek3() {
    // Fields not set here keep their defaults, and WorkedExample must hold exactly those too. A
    // change to this record needs the same change in the bytes below.
    PicksFileRecord record;
    record.poolName = "BOB";
    record.week = 3;
    record.picks[0] = 5;
    record.picks[1] = 11;
    record.tiebreaker = 41;
    return record;
}

// The stored form of bobsWeek3(), 28 bytes long. Other helpers rely on its offsets: the type word
// is at 0, the name's length word at 2, the name at 4, and what follows the name begins at 7.
const Bytes WorkedExample =
    bytesOf({0xE9, 0x03, 0x03, 0x00, 0x42, 0x4F, 0x42, 0x00, 0x00, 0x03, 0x00, 0x05, 0x0B, 0x00,
             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x29, 0x00});

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in a
// function that returns one. After a failed write the bytes stored so far are still returned.
Bytes written(const PicksFileRecord& record) {
    MemoryDevice device;
    EXPECT_TRUE(writePicksFile(device, record));
    return device.bytes();
}

// Reads from the start of a fresh device. An empty result means the bytes did not decode.
std::optional<PicksFileRecord> decoded(const Bytes& bytes) {
    MemoryDevice device(bytes);
    return readPicksFile(device);
}

// Compares field by field, so that a failure names the field that differs. A field added to the
// record needs a line here, or the round trips won't check it.
void expectSameRecord(const PicksFileRecord& got, const PicksFileRecord& want) {
    EXPECT_EQ(got.poolName, want.poolName);
    EXPECT_EQ(got.reserved, want.reserved);
    EXPECT_EQ(got.week, want.week);
    EXPECT_EQ(got.picks, want.picks);
    EXPECT_EQ(got.tiebreaker, want.tiebreaker);
}

// Binary mode keeps the bytes from being changed as line ends, and an existing file is replaced.
// The tests use this to lay down files without going through the writer under test.
void putFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads the raw content without the reader under test. A file that cannot be opened gives an empty
// vector, which differs from WorkedExample.
Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(PicksFile, WorkedExampleByteForByteBothWays) {
    // Each direction is held against the fixed bytes. A round trip alone would pass if the writer
    // and the reader shared the same mistake.
    EXPECT_EQ(written(bobsWeek3()), WorkedExample);
    std::optional<PicksFileRecord> read = decoded(WorkedExample);
    ASSERT_TRUE(read);
    expectSameRecord(*read, bobsWeek3());
    EXPECT_EQ(picksFileName("BOB", 3, CompanionPicksExtension), "BOB__W03.vtd");
}

// One and five characters are the ends of the range the format takes; none and six are refused in
// the tests below.
TEST(PicksFile, NamesOfOneToFiveCharactersAndEveryFieldRoundTrip) {
    for (const char* name : {"A", "ABCDE"}) {
        SCOPED_TRACE(name);
        PicksFileRecord record;
        record.poolName = name;
        record.reserved = -7; // ignored by readers, but kept
        record.week = 17;
        // Each slot gets a different team, so picks that are swapped, dropped or repeated cannot
        // pass unseen.
        for (std::size_t k = 0; k < PicksFileSlots; ++k)
            record.picks[k] = TeamId(k + 16);
        // A negative value shows that the sign survives storing.
        record.tiebreaker = -1;
        Bytes bytes = written(record);
        // All but the name has a fixed size of 25 bytes, so "A" makes 26, "ABCDE" 30, and BOB's
        // worked example 28.
        EXPECT_EQ(bytes.size(), 25 + record.poolName.size());
        std::optional<PicksFileRecord> read = decoded(bytes);
        ASSERT_TRUE(read);
        expectSameRecord(*read, record);
    }
}

struct DamagedPicks {
    const char* what;
    Bytes bytes;
};

class PicksFileDamage : public ::testing::TestWithParam<DamagedPicks> {};

TEST_P(PicksFileDamage, DoesNotDecode) {
    EXPECT_FALSE(decoded(GetParam().bytes));
}

// Each pair is an offset and its new byte, applied to a copy. Offsets must lie inside the bytes,
// and a value keeps only its low eight bits.
Bytes withBytes(std::initializer_list<std::pair<std::size_t, int>> changes,
                const Bytes& from = WorkedExample) {
    Bytes bytes = from;
    for (auto [at, value] : changes)
        bytes[at] = std::uint8_t(value);
    return bytes;
}

// Gives the first bytes of the worked example; length must not exceed its size.
Bytes cut(std::size_t length) {
    return Bytes(WorkedExample.begin(), WorkedExample.begin() + std::ptrdiff_t(length));
}

// Takes the bytes by value, so appending leaves the caller's copy, such as WorkedExample,
// unchanged.
Bytes plus(Bytes bytes, std::initializer_list<int> more) {
    for (int b : more)
        bytes.push_back(std::uint8_t(b));
    return bytes;
}

// A record whose name field is stored as `name` (its length word included), the rest
// as in the worked example.
Bytes withStoredName(const Bytes& name) {
    // The length word is stored low byte first with a high byte of 0, so this serves names up to
    // 255 bytes. Copying the tail from offset 7 skips the type word, the length word and the three
    // letters of BOB: 2 + 2 + 3.
    Bytes bytes = bytesOf({0xE9, 0x03, int(name.size()), 0});
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), WorkedExample.begin() + 7, WorkedExample.end());
    return bytes;
}

// The case's words as its test name.
std::string damageName(const ::testing::TestParamInfo<DamagedPicks>& param) {
    // GoogleTest allows no spaces in a test name, so "empty file" becomes "empty_file". Two cases
    // must not come out alike after this. The cast is needed because isalnum is undefined for
    // negative values, which a plain char may have.
    std::string name;
    for (const char* c = param.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Cuts are placed by offset: cut(5) leaves one letter of the name, cut(27) one byte of the
// two-byte tiebreaker. The altered length word claims 65535 characters in a file of 28 bytes. The
// last two cases show that a complete record is not enough: nothing may follow it, not even a
// single zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicksFileDamage,
    ::testing::Values(
        DamagedPicks{"empty file", {}}, DamagedPicks{"only the type word", cut(2)},
        DamagedPicks{"cut inside the name", cut(5)}, DamagedPicks{"cut inside the picks", cut(20)},
        DamagedPicks{"cut inside the tiebreaker", cut(27)},
        DamagedPicks{"type of a game record", withBytes({{0, 0xEC}})},
        DamagedPicks{"absent object", withBytes({{0, 0}, {1, 0}})},
        DamagedPicks{"no pool name", withStoredName({})},
        DamagedPicks{"pool name of six characters",
                     withStoredName(bytesOf({'A', 'B', 'C', 'D', 'E', 'F'}))},
        DamagedPicks{"name length beyond the file", withBytes({{2, 0xFF}, {3, 0xFF}})},
        DamagedPicks{"zero byte inside the name", withStoredName(bytesOf({'B', 0, 'B'}))},
        DamagedPicks{"name of zero bytes only", withStoredName(bytesOf({0, 0}))},
        DamagedPicks{"a byte after the record", plus(WorkedExample, {0})},
        DamagedPicks{"a second record after it", plus(WorkedExample, {0xE9, 0x03})}),
    damageName);

// Tries lengths 0 to 27. The full 28 bytes are left out, since they do decode.
TEST(PicksFile, EveryCutOfTheWorkedExampleFailsToDecode) {
    for (std::size_t length = 0; length < WorkedExample.size(); ++length)
        EXPECT_FALSE(decoded(cut(length))) << "cut at " << length;
}

TEST(PicksFile, ReadsFromTheDevicesPosition) {
    Bytes bytes = bytesOf({0xAA, 0xBB});
    bytes.insert(bytes.end(), WorkedExample.begin(), WorkedExample.end());
    MemoryDevice device(bytes);
    // Steps over the two foreign bytes. A reader that went back to the start would take them for
    // the type word and fail.
    device.seek(2);
    std::optional<PicksFileRecord> read = readPicksFile(device);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->poolName, "BOB");
}

TEST(PicksFile, NameIsFilledToFiveCharactersWithTwoDigitWeek) {
    // Underscores fill the name up to five characters, so even an empty name gives a file name of
    // full length. The extension's case is kept as given, since the two constants differ only in
    // that.
    const struct {
        const char* poolName;
        int week;
        std::string_view extension;
        const char* fileName;
    } cases[] = {
        {"A", 1, CompanionPicksExtension, "A____W01.vtd"},
        {"ABCDE", 12, CompanionPicksExtension, "ABCDEW12.vtd"},
        {"BOB", 3, MainPicksExtension, "BOB__W03.VTD"},
        {"", 3, MainPicksExtension, "_____W03.VTD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picksFileName(c.poolName, c.week, c.extension), c.fileName) << c.poolName;
}

TEST(PicksFile, PoolNamesThatCouldLeaveTheFolderDoNotFitAFileName) {
    // The test is about file names only: an empty name fits here although the writer refuses to
    // store it. A dot is allowed within a longer name, but not "." or ".." alone. Separators of
    // both kinds and control characters are refused. The string with a zero byte is built with its
    // length, because it would otherwise end at that byte and become "A".
    const struct {
        std::string poolName;
        bool fits;
    } cases[] = {
        {"BOB", true},    {"", true},      {"O'NE.", true}, {"\xC9LAN", true},
        {".", false},     {"..", false},   {"A/B", false},  {"A\\B", false},
        {"/", false},     {"A\tB", false}, {"A\nB", false}, {std::string("A\0B", 3), false},
        {"A\x7F", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(poolNameFitsFileName(c.poolName), c.fits) << c.poolName;
}

TEST(PicksFile, WriterRefusesANameNoReaderWouldTake) {
    // The names are too short, too long and split by a zero byte, the same kinds that
    // PicksFileDamage expects the reader to refuse.
    for (const std::string& name : {std::string(), std::string("ABCDEF"), std::string("B\0B", 3)}) {
        PicksFileRecord record = bobsWeek3();
        record.poolName = name;
        MemoryDevice device;
        EXPECT_FALSE(writePicksFile(device, record)) << name;
        // The name has to be checked before the first byte goes out, or a refused record would
        // leave its beginning on the device.
        EXPECT_TRUE(device.bytes().empty()) << name;
    }
}

TEST(PicksFile, WriteThatCannotStoreEveryByteFails) {
    // Room for 0 to 27 bytes is tried, so the device runs full at each byte of the 28 in turn, and
    // the writer has to report every one of these.
    for (std::size_t capacity = 0; capacity < WorkedExample.size(); ++capacity) {
        testing::FullDevice full(capacity);
        EXPECT_FALSE(writePicksFile(full, bobsWeek3())) << "room for " << capacity;
    }
    testing::FullDevice refused(10, true);
    EXPECT_FALSE(writePicksFile(refused, bobsWeek3()));
}

// GoogleTest builds a new fixture for each test, so each one has its own scratch member. path()
// only joins names and creates nothing.
class PicksFileOnDisk : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (scratch.path() / name).string(); }
    testing::ScratchDir scratch{"picks-file"};
};

TEST_F(PicksFileOnDisk, SavedWholeAndReadBack) {
    const std::string file = path("BOB__W03.vtd");
    ASSERT_TRUE(writePicksFile(file, bobsWeek3()));
    EXPECT_EQ(fileBytes(file), WorkedExample);
    PicksFileRead read = readPicksFile(file);
    // The status tells only about opening the file; whether its content decoded is told by record.
    EXPECT_EQ(read.openStatus, stream_status::Ok);
    ASSERT_TRUE(read.record);
    expectSameRecord(*read.record, bobsWeek3());
}

TEST_F(PicksFileOnDisk, FailedSaveLeavesTheOldFileWhole) {
    const std::string file = path("BOB__W03.vtd");
    const Bytes old = WorkedExample;
    putFile(file, old);
    // This replaces the file's permissions, leaving no right to write. The changed tiebreaker
    // below makes any byte of the new record that reached the file visible in the comparison with
    // the old ones.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read);
    PicksFileRecord changed = bobsWeek3();
    changed.tiebreaker = 7;
    EXPECT_FALSE(writePicksFile(file, changed));
    EXPECT_EQ(fileBytes(file), old);
    // A missing folder makes the save fail; it is not created on the way.
    EXPECT_FALSE(writePicksFile(path("no-such-folder/BOB__W03.vtd"), bobsWeek3()));
}

TEST_F(PicksFileOnDisk, OpenFailureGivesTheStreamsStatusAndDamageNoRecord) {
    // The status and the record answer separate questions. A file cut by one byte opens well and
    // so gives Ok with no record, and a caller that looks at the status alone would miss the
    // damage.
    const struct {
        const char* what;
        const char* name;
        int status;
    } cases[] = {
        {"missing", "NONE_W03.vtd", stream_status::OpenFailed},
        {"a folder", "DIR__W03.vtd", stream_status::OpenFailed},
        {"damaged", "CUT__W03.vtd", stream_status::Ok},
    };
    // A folder that bears a picks file's name must be reported as a failed open, not as a damaged
    // file.
    std::filesystem::create_directory(path("DIR__W03.vtd"));
    putFile(path("CUT__W03.vtd"), cut(27));
    for (const auto& c : cases) {
        PicksFileRead read = readPicksFile(path(c.name));
        EXPECT_EQ(read.openStatus, c.status) << c.what;
        EXPECT_FALSE(read.record) << c.what;
    }
}

// The lookup a picks file is found by: the two programs spell the extension differently.
TEST_F(PicksFileOnDisk, LookupIgnoresCaseAndGivesTheNameAsSpeltInTheFolder) {
    // Some names differ only in case and others hold bytes that are not UTF-8, so the scratch
    // folder must be on a file system that keeps such names apart and stores them as given.
    for (const char* name :
         {"bob__w03.vtd", "BOB__W04.VTD", "Al___W03.Vtd", "X____W01.vtd", "X____W01.VTD",
          "\xE9LAN_W01.vtd", "jos\xC3\xA9_W02.vtd", "JOS\xC3\x89_W03.VTD", "JOS\xC9_W04.vtd",
          "Z\xC9___W05.vtd", "Z\xC3\x89___W05.vtd", "A\xC4\x80___W06.vtd"})
        putFile(path(name), WorkedExample);
    std::filesystem::create_directory(path("CAL__W03.VTD"));
    const struct {
        const char* wanted;
        std::optional<std::string> found;
    } cases[] = {
        {"BOB__W03.VTD", "bob__w03.vtd"},
        {"bob__w04.vtd", "BOB__W04.VTD"},
        {"AL___W03.VTD", "Al___W03.Vtd"},
        // Accented letters: spelt in UTF-8 or, written the old way, in single bytes, and
        // matched in either case.
        {"\xC9LAN_W01.VTD", "\xE9LAN_W01.vtd"},
        {"JOS\xC9_W02.VTD", "jos\xC3\xA9_W02.vtd"},
        {"jos\xE9_w03.vtd", "JOS\xC3\x89_W03.VTD"},
        {"jos\xE9_W04.VTD", "JOS\xC9_W04.vtd"},
        // Both spellings there: the UTF-8 one, as it is written now.
        {"Z\xC9___W05.vtd", "Z\xC3\x89___W05.vtd"},
        // A character the code page lacks is no '?' of a pool name.
        {"A?___W06.vtd", std::nullopt},
        // An exact match wins; otherwise the first in sorted order.
        {"X____W01.vtd", "X____W01.vtd"},
        {"x____w01.vtd", "X____W01.VTD"},
        {"CAL__W03.VTD", std::nullopt}, // a folder is no file
        {"BOB__W05.VTD", std::nullopt},
        {"BOB__W03.VT", std::nullopt},
    };
    // The answer is the name as the folder spells it, which can be opened even where case matters.
    // For "x____w01.vtd" two files match and none exactly; "X____W01.VTD" is taken because 'V'
    // sorts before 'v'.
    for (const auto& c : cases)
        EXPECT_EQ(findFileIgnoringCase(scratch.path().string(), c.wanted), c.found) << c.wanted;
    // A folder that does not exist is answered like one without the file.
    EXPECT_EQ(findFileIgnoringCase(path("missing"), "BOB__W03.VTD"), std::nullopt);
    // A listing kept for many lookups answers each alike.
    FolderListing listing(scratch.path().string());
    for (const auto& c : cases)
        EXPECT_EQ(listing.findIgnoringCase(c.wanted), c.found) << c.wanted << " (listed once)";
}

// A listing kept between lookups still answers as the folder is now: a file added, taken
// away or renamed after the last lookup is seen at the next.
TEST_F(PicksFileOnDisk, AKeptListingSeesTheFolderAsItIsNow) {
    namespace fs = std::filesystem;
    // Each change runs between two lookups on the same listing. The last one changes only the case
    // of the name, so the file is found before and after, but the spelling returned must be the
    // new one.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* wanted;
        std::optional<std::string> found;
    } cases[] = {
        {"added", [this] { putFile(path("NEW__W03.vtd"), WorkedExample); }, "NEW__W03.VTD",
         "NEW__W03.vtd"},
        {"taken away", [this] { fs::remove(path("bob__w03.vtd")); }, "BOB__W03.VTD", std::nullopt},
        {"renamed", [this] { fs::rename(path("bob__w03.vtd"), path("BOB__W03.VTD")); },
         "bob__w03.vtd", "BOB__W03.VTD"},
    };
    for (const auto& c : cases) {
        // Every case starts from a folder holding bob__w03.vtd alone, since the case before it may
        // have added, removed or renamed files.
        fs::remove_all(scratch.path());
        fs::create_directories(scratch.path());
        putFile(path("bob__w03.vtd"), WorkedExample);
        FolderListing listing(scratch.path().string());
        // One miss and one hit come before the change, so whatever the listing keeps from a lookup
        // is already in place when the folder changes.
        EXPECT_EQ(listing.findIgnoringCase("AL___W03.VTD"), std::nullopt) << c.what;
        EXPECT_EQ(listing.findIgnoringCase("BOB__W03.VTD"), "bob__w03.vtd") << c.what;
        c.change();
        EXPECT_EQ(listing.findIgnoringCase(c.wanted), c.found) << c.what;
    }
}

// An empty folder adds no separator, and one already at the end is not doubled. The second check
// holds the result against std::filesystem itself, so the table cannot drift from it.
TEST(PathInFolder, JoinsAsTheFileSystemPathWould) {
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {{"", "BOB__W03.vtd"},
                 {".", "./BOB__W03.vtd"},
                 {"pool", "pool/BOB__W03.vtd"},
                 {"pool/", "pool/BOB__W03.vtd"},
                 {"/", "/BOB__W03.vtd"}};
    for (const auto& c : cases) {
        EXPECT_EQ(pathInFolder(c.folder, "BOB__W03.vtd"), c.path) << c.folder;
        EXPECT_EQ(pathInFolder(c.folder, "BOB__W03.vtd"),
                  (std::filesystem::path(c.folder) / "BOB__W03.vtd").string())
            << c.folder;
    }
}

TEST(FolderNames, AreTextInUtf8OrTheirOldSingleBytes) {
    // É is the two bytes C3 89 in UTF-8 and the single byte C9 in Windows-1252. A name that is
    // valid UTF-8 is read first as its Windows-1252 text and then as its plain bytes. A lone C9
    // followed by '_' is not valid UTF-8, so only the plain reading remains. C4 80 has no
    // Windows-1252 form: it is shown as '?', but '?' is not among the texts it can match by.
    const struct {
        const char* what;
        std::string onDisk;
        std::vector<std::string> texts;
        std::string shown;
    } cases[] = {
        {"plain", "BOB__W01.vtd", {"BOB__W01.vtd"}, "BOB__W01.vtd"},
        {"UTF-8",
         "JOS\xC3\x89_W02.vtd",
         {"JOS\xC9_W02.vtd", "JOS\xC3\x89_W02.vtd"},
         "JOS\xC9_W02.vtd"},
        {"the old way", "JOS\xC9_W02.vtd", {"JOS\xC9_W02.vtd"}, "JOS\xC9_W02.vtd"},
        {"beyond the code page", "A\xC4\x80", {"A\xC4\x80"}, "A?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textsOfFileName(c.onDisk), c.texts) << c.what;
        EXPECT_EQ(pathText(c.onDisk), c.shown) << c.what;
    }
    // The other direction: text in single bytes becomes a UTF-8 name, so new files are named that
    // way.
    EXPECT_EQ(fileNameOf("JOS\xC9_W02.vtd"), "JOS\xC3\x89_W02.vtd");
    // The text a name matched by: the spelling it has in the folder, read as text.
    EXPECT_EQ(matchingText("jos\xC3\xA9_W02.vtd", "JOS\xC9_W02.VTD"), "jos\xE9_W02.vtd");
    // Bytes that read as UTF-8 of a character the code page lacks: only their old reading.
    EXPECT_EQ(matchingText("A\xC4\x80", "A\xC4\x80"), "A\xC4\x80");
    EXPECT_EQ(matchingText("A\xC4\x80", "A?"), std::nullopt);
    // The lookup over names already listed, as over the folder's.
    const std::vector<std::string> listed = {"JOS\xC3\x89_W02.vtd", "JOS\xC9_W02.vtd",
                                             "jos\xC3\xA9_w03.vtd"};
    // The listed single-byte name equals the wanted one byte for byte, yet the UTF-8 spelling is
    // chosen. An exact match wins only between names that differ in case.
    EXPECT_EQ(pickNameIgnoringCase(listed, "JOS\xC9_W02.vtd"), "JOS\xC3\x89_W02.vtd");
    EXPECT_EQ(pickNameIgnoringCase(listed, "JOS\xC9_W03.VTD"), "jos\xC3\xA9_w03.vtd");
    EXPECT_EQ(pickNameIgnoringCase(listed, "JOS\xC9_W04.vtd"), std::nullopt);
}

TEST(TextCase, Windows1252LettersMatchTheirCapitals) {
    EXPECT_TRUE(equalIgnoringCase("bob", "BOB"));
    // The pairs are not all the same distance apart: E0 and C0 differ by 20 hex, 9A and 8A by 10,
    // FF and 9F by 60. Switching one bit, as ASCII letters allow, would miss the later ones.
    EXPECT_TRUE(equalIgnoringCase("\xE0\xFE\x9A\x9C\x9E\xFF", "\xC0\xDE\x8A\x8C\x8E\x9F"));
    // Division sign and multiplication sign are no letters; nor are "@" and "`".
    EXPECT_FALSE(equalIgnoringCase("\xF7", "\xD7"));
    // These two differ by 20 hex just as 'a' and 'A' do, so the comparison must check for a letter
    // before it folds case.
    EXPECT_FALSE(equalIgnoringCase("@", "`"));
    EXPECT_FALSE(equalIgnoringCase("BOB", "BOBB"));
}

// The main program registers the picks record, so a players or schedule file that holds
// one reads it; such a file is still damage, as before the record was registered.
TEST(PicksRecordRegistered, ItIsDamageInsideAPlayersFileOrASchedule) {
    // The picks record stands between two players, so the test can tell whether reading goes on
    // after it.
    PlayerList list;
    list.insertAt(0, std::make_unique<PlayerRecord>("AL", true));
    list.insertAt(1, std::make_unique<PicksFileRecord>(bobsWeek3()));
    list.insertAt(2, std::make_unique<PlayerRecord>("CAL", true));
    MemoryDevice players;
    ASSERT_TRUE(writePlayersFile(players, list));
    MemoryDevice playersBack(players.bytes());
    StoredPlayers stored = readStoredPlayers(playersBack, true);
    EXPECT_TRUE(stored.damaged);
    ASSERT_EQ(stored.records.size(), 2u);
    // CAL is found second: the foreign record is dropped and flagged as damage, while the players
    // on both sides of it are kept.
    EXPECT_EQ(stored.records[1]->poolName(), "CAL");

    PoolSchedule schedule;
    schedule.games().replaceAt(3, std::make_unique<PicksFileRecord>(bobsWeek3()));
    MemoryDevice scheduleFile;
    ASSERT_TRUE(writeSchedule(schedule, scheduleFile));
    MemoryDevice scheduleBack(scheduleFile.bytes());
    PoolSchedule reread;
    ScheduleDamage damage;
    // Reading succeeds although one game is replaced by a picks record. The damage is told only
    // through the third argument, and the other GameCount - 1 games are still read.
    ASSERT_TRUE(readSchedule(reread, scheduleBack, &damage));
    EXPECT_TRUE(damage.found);
    EXPECT_EQ(damage.gamesRead, GameCount - 1);
}

} // namespace
} // namespace varno
