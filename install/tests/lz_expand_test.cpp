// SPDX-License-Identifier: MIT
#include "install/lz_expand.h"

#include <gtest/gtest.h>

#include <random>

#include "install/lz_compress.h"
#include "install/tests/memory_streams.h"

namespace varno::install {
namespace {

using namespace std::string_literals;
using testing::MemorySink;
using testing::MemorySource;

// Checks CopyLZFile from both sides: hand-made files fix the meaning of each byte, and compressor
// output must expand to what went in. The cases share no state, since expand() gives each one a
// fresh source and sink and returns the result code together with the bytes written. The failure
// tests build their own streams, because they limit how much can be read or written. A last test
// ties the codes to the texts shown for them.
std::string header(std::uint32_t size, char algorithm = 'A') {
    // Eight signature bytes, the algorithm letter, a zero byte and four size bytes make 14 in all.
    // HeaderCut keeps 11, so it ends after the first size byte.
    std::string h = "SZDD\x88\xF0\x27\x33";
    h += algorithm;
    h += '\0';
    // Low byte first whatever the machine's own order: 9 becomes 09 00 00 00, and 20000 (0x4E20)
    // becomes 20 4E 00 00.
    for (int i = 0; i < 4; ++i)
        h += static_cast<char>((size >> (8 * i)) & 0xFF);
    return h;
}

struct Expanded {
    // The count of bytes written on success, otherwise one of the Lz error codes.
    std::int64_t result;
    std::string bytes;
};

Expanded expand(const std::string& source) {
    MemorySource in(source);
    MemorySink out;
    const std::int64_t result = CopyLZFile(in, out);
    return {result, out.bytes};
}

std::string randomBytes(std::size_t size, unsigned seed, int alphabet) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // With an alphabet of 3 the bytes are a, b and c, full of short repeats; with 256 the sum
    // wraps in the cast and covers all byte values. The fixed seed gives the same bytes on each
    // run. The alphabet must not be 0, as it is a divisor.
    for (char& c : bytes)
        c = static_cast<char>('a' + random() % alphabet);
    return bytes;
}

// Hand-made files, so the expander is checked against the format and not only against
// our own compressor.
struct FixtureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string file;
    std::int64_t result;
    std::string expanded;
};

class LzFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(LzFixture, ExpandsOrRefuses) {
    const FixtureCase& c = GetParam();
    const Expanded got = expand(c.file);
    EXPECT_EQ(got.result, c.result);
    // For a refusal only the code is compared: what reached the sink before the error was noticed
    // is left open.
    if (c.result >= 0) {
        EXPECT_EQ(got.bytes, c.expanded);
    }
}

// Flag bits are used from the lowest up, 1 for a literal and 0 for a two-byte reference. In F0 F2
// the first byte is the low part of the position and the second's high digit its top, giving
// 0xFF0; the low digit plus 3 is the length, 2 + 3 = 5. The literals are split after each hex
// escape because a following letter such as "a" would be read as part of it. The s suffix keeps
// the zero byte, at which a plain literal would end.
INSTANTIATE_TEST_SUITE_P(Files, LzFixture,
                         ::testing::Values(
                             // Flags 0xFF: eight literals, then a second group with one.
                             FixtureCase{"Literals",
                                         header(9) + "\xFF"
                                                     "abcdefgh"
                                                     "\x01"
                                                     "i",
                                         9, "abcdefghi"},
                             // "ab", then a reference to window position 4080 (0xFF0), length 5: it
                             // reads what it writes, "ababa".
                             FixtureCase{"OverlappingReference",
                                         header(7) + "\x03"
                                                     "ab"
                                                     "\xF0\xF2",
                                         7, "abababa"},
                             // Before the data the window holds spaces: position 0, length 4.
                             FixtureCase{"ReferenceIntoFreshWindow",
                                         header(5) + "\x02"
                                                     "\x00\x01"
                                                     "x"s,
                                         5, "    x"},
                             FixtureCase{"EmptyCompressed", header(0), 0, ""},
                             FixtureCase{"PlainFileCopied", "plain text\r\n", 12, "plain text\r\n"},
                             FixtureCase{"ShorterThanMagicCopied", "SZD", 3, "SZD"},
                             FixtureCase{"NearlyMagicCopied",
                                         std::string("SZDD\x88\xF0\x27\x34xyz"), 11,
                                         std::string("SZDD\x88\xF0\x27\x34xyz")},
                             FixtureCase{"EmptyFileCopied", "", 0, ""},
                             FixtureCase{"HeaderCut", header(9).substr(0, 11), LzRead, ""},
                             FixtureCase{"CutAtAnItem",
                                         header(9) + "\xFF"
                                                     "abcd",
                                         LzRead, ""},
                             FixtureCase{"CutInsideAReference",
                                         header(7) + "\x03"
                                                     "ab"
                                                     "\xF0",
                                         LzRead, ""},
                             FixtureCase{"LongerThanItsHeader",
                                         header(2) + "\xFF"
                                                     "abc",
                                         LzRead, ""},
                             FixtureCase{"UnknownAlgorithm",
                                         header(1, 'B') + "\x01"
                                                          "a",
                                         LzUnknownAlgorithm, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LzRoundTrip, CompressorOutputExpandsToTheOriginal) {
    // Longer than the 4096-byte window, so positions wrap round, and far longer than the 18 bytes
    // one reference can cover (15 + 3).
    std::string longRun(5000, 'x');
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "Week " + std::to_string(i % 17 + 1) + ": DAL at NYG, PIT at CLE.\r\n";
    const std::string cases[] = {"",
                                 "a",
                                 "abcabcabcabc",
                                 longRun,
                                 text,
                                 randomBytes(20000, 1, 256),
                                 randomBytes(20000, 2, 3)};
    for (const std::string& data : cases) {
        const std::string packed = compressLz(data);
        const Expanded got = expand(packed);
        EXPECT_EQ(got.result, static_cast<std::int64_t>(data.size()));
        // Compared as a bool so that a mismatch prints the size and not thousands of bytes.
        EXPECT_TRUE(got.bytes == data) << "size " << data.size();
    }
    // Repeats far apart are found only within the window; the text shrinks a lot.
    EXPECT_LT(compressLz(text).size(), text.size() / 4);
}

TEST(LzRoundTrip, ReadAndWriteFailuresAreReported) {
    const std::string data = randomBytes(30000, 3, 4);
    const std::string packed = compressLz(data);
    // The packed source takes the expanding path; the raw one holds only the letters a to d,
    // cannot match the signature and is copied. Both produce data.size() bytes, so the same limits
    // on room suit both.
    for (const std::string& source : {packed, data}) {
        // A disk that fills up, at the start, in the middle and one byte short.
        for (std::size_t room : {std::size_t{0}, data.size() / 2, data.size() - 1}) {
            MemorySource in(source);
            MemorySink out(room);
            EXPECT_EQ(CopyLZFile(in, out), LzWrite) << room;
        }
        // The medium failing to read, in the header and later.
        for (std::size_t failAt : {std::size_t{4}, source.size() / 2}) {
            // At 4 the source hands over half the signature and then fails; that must not pass for
            // a short plain file, which would be copied with success.
            MemorySource in(source, failAt);
            MemorySink out;
            EXPECT_EQ(CopyLZFile(in, out), LzRead) << failAt;
        }
    }
}

TEST(LzErrorText, EachCodeHasItsText) {
    // LzRead stands for damaged files as well as for a failing medium, so both show the format
    // text. Three codes share "File not found", so a text cannot be turned back into its code.
    const std::pair<std::int64_t, const char*> texts[] = {
        {LzBadInHandle, "File not found"},       {LzBadOutHandle, "File not found"},
        {LzRead, "Source file format invalid."}, {LzWrite, "Insufficient disk space"},
        {LzGlobalAlloc, "Insufficient memory"},  {LzGlobalLock, "Locking error"},
        {LzBadValue, "File not found"},          {LzUnknownAlgorithm, "Unknown algorithm"},
    };
    for (const auto& [code, text] : texts)
        EXPECT_EQ(lzErrorText(code), text) << code;
}

} // namespace
} // namespace varno::install
