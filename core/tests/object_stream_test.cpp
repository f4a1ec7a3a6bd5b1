// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "core/collection.h"
#include "core/game_record.h"
#include "core/object_stream.h"
#include "core/schedule.h"
#include "core/tests/fixtures_devices.h"
#include "core/tests/scratch_dir.h"

namespace varno {
namespace {

using testing::bytesOf;
namespace fs = std::filesystem;

// Written by the program but known to no registry.
class Stranger final : public Streamable {
public:
    // 777 is 0x0309, stored as the bytes 09 03 that the unknown-type tests below put at the start
    // of their input.
    std::uint16_t typeId() const override { return 777; }
    void writeFields(ObjectStream& out) const override { out.writeByte(1); }
    void readFields(ObjectStream& in) override { in.readByte(); }
};

// The i / 256 term keeps the pattern from repeating every 256 bytes: index 0 gives 0 and index 256
// gives 1. A block read from or written to the wrong offset therefore shows up as a mismatch.
std::vector<std::uint8_t> sequence(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = std::uint8_t(i * 7 + i / 256);
    return bytes;
}

TEST(ObjectStreamEncoding, PrimitivesAndCountedStringsAreLittleEndian) {
    MemoryDevice device;
    {
        ObjectStream out(device, scheduleTypes());
        out.writeByte(0xFE);
        out.writeInt16(-2);
        out.writeUInt16(0x1234);
        // 3.5 is 1.75 x 2. The exponent byte comes first, 0x82 = 129 + 1, and the last byte, 0x60,
        // holds the sign bit 0 and the leading fraction bits for .75.
        out.writeReal48(3.5);
        out.writeString(std::string_view("ab"));
        out.writeString(std::string_view(""));
        out.writeString(std::optional<std::string>());
        out.writeString(std::string_view("ab\0cd", 5)); // the text ends at its NUL
        out.writeObject(nullptr);
    }
    EXPECT_EQ(device.bytes(),
              bytesOf({0xFE, 0xFE, 0xFF, 0x34, 0x12, 0x82, 0, 0, 0,   0,   0x60, 2, 0,
                       'a',  'b',  0,    0,    0,    0,    2, 0, 'a', 'b', 0,    0}));

    // The writer left the device at its end, so it is rewound before a second stream reads the
    // same 25 bytes.
    device.seek(0);
    ObjectStream in(device, scheduleTypes());
    EXPECT_EQ(in.readByte(), 0xFE);
    EXPECT_EQ(in.readInt16(), -2);
    EXPECT_EQ(in.readUInt16(), 0x1234);
    EXPECT_EQ(in.readReal48(), 3.5);
    EXPECT_EQ(in.readString(), "ab");
    EXPECT_EQ(in.readString(), std::nullopt); // empty reads back as absent
    EXPECT_EQ(in.readString(), std::nullopt);
    EXPECT_EQ(in.readString(), "ab");
    // A null object is stored as type id 0 and reads back as null with the status still Ok. A null
    // result alone is therefore no sign of failure; the status has to be checked.
    EXPECT_EQ(in.readObject(), nullptr);
    EXPECT_EQ(in.status(), stream_status::Ok);
}

TEST(ObjectStreamEncoding, StoredTextEndsAtItsFirstZeroByte) {
    MemoryDevice device(bytesOf({4, 0, 'a', 0, 'c', 'd'}));
    ObjectStream in(device, scheduleTypes());
    EXPECT_EQ(in.readString(), "a");
    // The count, not the zero byte, decides how far the stream moves: 2 count bytes + 4 text bytes
    // = 6. Stopping at the zero would make the next field start inside this string.
    EXPECT_EQ(in.position(), 6u);
}

TEST(ObjectStreamEncoding, TaggedGameRecordIsFifteenBytes) {
    MemoryDevice device;
    GameRecord game;
    ObjectStream out(device, scheduleTypes());
    out.writeObject(&game);
    out.close();
    // The type id 1004 (0x03EC) takes 2 bytes and the fields of an empty game 13.
    EXPECT_EQ(device.bytes(), bytesOf({0xEC, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The prefix is compared with the text after it has been cut at its first zero byte. That is why a
// count of 6 over "UI\0GDX" fails, as its text is just "UI", while "UIOGDX" passes.
TEST(ObjectStreamSignature, AcceptsOnlyACountedStringStartingWithUIOGD) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool accepted;
    } cases[] = {
        {bytesOf({5, 0, 'U', 'I', 'O', 'G', 'D'}), true},
        {bytesOf({6, 0, 'U', 'I', 'O', 'G', 'D', 'X'}), true},
        {bytesOf({5, 0, 'u', 'i', 'o', 'g', 'd'}), false},
        {bytesOf({0, 0, 'U', 'I', 'O', 'G', 'D'}), false}, // absent string
        {bytesOf({4, 0, 'U', 'I', 'O', 'G'}), false},
        {bytesOf({5, 0, 'U', 'I', 'O'}), false}, // the file ends inside it
        {bytesOf({6, 0, 'U', 'I', 0, 'G', 'D', 'X'}), false},
        {{}, false},
    };
    for (const Case& c : cases) {
        MemoryDevice device(c.bytes);
        ObjectStream in(device, scheduleTypes());
        EXPECT_EQ(readFileSignature(in), c.accepted) << ::testing::PrintToString(c.bytes);
    }
    MemoryDevice written;
    ObjectStream out(written, scheduleTypes());
    writeFileSignature(out);
    out.close();
    EXPECT_EQ(written.bytes(), bytesOf({5, 0, 'U', 'I', 'O', 'G', 'D'}));
}

TEST(ObjectStreamStatus, ReadPastTheEndZeroesTheWholeReadAndSticks) {
    MemoryDevice device(bytesOf({1, 2, 3, 4, 5}));
    ObjectStream in(device, scheduleTypes());
    EXPECT_EQ(in.readByte(), 1);
    std::uint8_t buffer[6] = {9, 9, 9, 9, 9, 9};
    // Four bytes are left and six are asked for. The buffer starts as nines, so a sum of 0 proves
    // that all six were cleared and no partial data was delivered.
    in.readBytes(buffer, 6);
    EXPECT_EQ(in.status(), stream_status::PastEnd);
    EXPECT_EQ(std::accumulate(buffer, buffer + 6, 0), 0) << "bytes copied before the end too";
    // Seeking back does not clear the failure. Byte 0 holds 1, so the 0 read next comes from the
    // failed state and not from the data.
    in.seek(0);
    EXPECT_EQ(in.readByte(), 0) << "every later read delivers zeros";
    EXPECT_EQ(in.readString(), std::nullopt);
    EXPECT_EQ(in.readObject(), nullptr);
    EXPECT_EQ(in.status(), stream_status::PastEnd);
}

TEST(ObjectStreamStatus, UnknownTypeIdGivesAbsentAndZerosAfterIt) {
    // id 777, then a perfectly good game record that must not be read any more.
    MemoryDevice device(bytesOf({0x09, 0x03, 1, 0xEC, 0x03, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ObjectStream in(device, scheduleTypes());
    EXPECT_EQ(in.readObject(), nullptr);
    EXPECT_EQ(in.status(), stream_status::UnknownType);
    // The stream cannot tell how long an unknown item is, so it has no sure place to resume; the
    // failure holds for later objects and plain bytes alike.
    EXPECT_EQ(in.readObject(), nullptr);
    EXPECT_EQ(in.readByte(), 0);
    EXPECT_EQ(in.status(), stream_status::UnknownType);
}

TEST(ObjectStreamStatus, UnregisteredObjectWritesNothingAndStopsTheWriter) {
    MemoryDevice device;
    ObjectStream out(device, scheduleTypes());
    out.writeByte(0xAA);
    Stranger stranger;
    out.writeObject(&stranger);
    EXPECT_EQ(out.status(), stream_status::UnregisteredType);
    GameRecord game;
    out.writeObject(&game);
    // Closing still delivers the 0xAA buffered before the failure, but neither the stranger's type
    // id nor the game that follows it.
    out.close();
    EXPECT_EQ(out.status(), stream_status::UnregisteredType);
    EXPECT_EQ(device.bytes(), bytesOf({0xAA}));
}

TEST(ObjectStreamStatus, DeviceFailuresMapToTheirStatus) {
    {
        testing::BrokenReadDevice device(sequence(100), 10);
        ObjectStream in(device, scheduleTypes());
        // One byte is asked for, yet the stream fills its buffer with a larger block, so the
        // device's failure surfaces on this first read.
        in.readByte();
        EXPECT_EQ(in.status(), stream_status::OsError);
    }
    {
        testing::FullDevice device(1500);
        ObjectStream out(device, scheduleTypes());
        std::vector<std::uint8_t> data = sequence(2000);
        out.writeBytes(data.data(), data.size());
        out.close();
        EXPECT_EQ(out.status(), stream_status::ShortWrite);
    }
    {
        testing::FullDevice device(10, true);
        ObjectStream out(device, scheduleTypes());
        std::vector<std::uint8_t> data = sequence(20);
        out.writeBytes(data.data(), data.size());
        // Twenty bytes fit in the stream's buffer, so the device may not see them until close. The
        // status of a writer is final only after closing.
        out.close();
        EXPECT_EQ(out.status(), stream_status::OsError);
    }
}

TEST(ObjectStreamStatus, FirstFailureIsKept) {
    // The device holds just the type id 777, so any further read would run past the end and could
    // replace the first status.
    MemoryDevice device(bytesOf({0x09, 0x03}));
    ObjectStream stream(device, scheduleTypes());
    stream.readObject();
    ASSERT_EQ(stream.status(), stream_status::UnknownType);
    // A zero-length read with a null buffer must touch neither memory nor the status.
    stream.readBytes(nullptr, 0);
    stream.readInt16(); // past the end now, but the first failure stays
    Stranger stranger;
    stream.writeObject(&stranger);
    EXPECT_EQ(stream.status(), stream_status::UnknownType);
}

TEST(ObjectStreamFile, OpenModesAndTheirFailures) {
    const testing::ScratchDir scratch("stream");
    const fs::path& dir = scratch.path();
    std::string path = (dir / "data.bin").string();

    // Both modes need an existing file; of the modes tried here, Create is the one that makes it.
    for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
        ObjectStream missing(path, mode, scheduleTypes());
        EXPECT_EQ(missing.status(), stream_status::OpenFailed);
        EXPECT_EQ(missing.readUInt16(), 0);
    }
    ObjectStream intoNowhere((dir / "no" / "such").string(), OpenMode::Create, scheduleTypes());
    EXPECT_EQ(intoNowhere.status(), stream_status::OpenFailed);
    ObjectStream directory(dir.string(), OpenMode::Read, scheduleTypes());
    EXPECT_EQ(directory.status(), stream_status::OpenFailed);

    {
        ObjectStream out(path, OpenMode::Create, scheduleTypes());
        out.writeString(std::string_view("hello"));
        out.writeInt16(-300);
    }
    {
        ObjectStream patch(path, OpenMode::ReadWrite, scheduleTypes());
        EXPECT_EQ(patch.readString(), "hello");
        // "hello" takes 2 + 5 = 7 bytes, so this write replaces the -300 at offsets 7 and 8 and
        // the size stays 9.
        patch.writeInt16(42);
        EXPECT_EQ(patch.size(), 9u);
    }
    {
        ObjectStream in(path, OpenMode::Read, scheduleTypes());
        EXPECT_EQ(in.readString(), "hello");
        EXPECT_EQ(in.readInt16(), 42);
        EXPECT_EQ(in.status(), stream_status::Ok);
        in.close();
        in.readByte();
        EXPECT_EQ(in.status(), stream_status::OsError) << "a closed stream refuses";
    }
    {
        // Create on an existing file empties it at once, before anything is written.
        ObjectStream truncate(path, OpenMode::Create, scheduleTypes());
        EXPECT_EQ(truncate.size(), 0u);
    }
}

TEST(ObjectStreamBuffer, ReadsAndWritesReachTheDeviceInKilobyteBlocks) {
    std::vector<std::uint8_t> data = sequence(3000);
    testing::BrokenReadDevice source(data, data.size());
    ObjectStream in(source, scheduleTypes());
    for (std::size_t i = 0; i < 2048; ++i)
        ASSERT_EQ(in.readByte(), data[i]) << i;
    // 2048 single-byte reads cost two device reads of 1024 bytes each.
    EXPECT_EQ(source.reads, 2);

    testing::FullDevice sink(100000);
    ObjectStream out(sink, scheduleTypes());
    for (std::size_t i = 0; i < 3000; ++i)
        out.writeByte(data[i]);
    // Of the 3000 bytes, two full blocks (2048) have gone out; the remaining 952 wait in the
    // buffer until close makes the third write.
    EXPECT_EQ(sink.writes, 2);
    out.close();
    EXPECT_EQ(sink.writes, 3);
    EXPECT_EQ(sink.bytes(), data);
}

// Reads, writes and seeks interleaved across buffer boundaries must see one file.
TEST(ObjectStreamBuffer, MixedAccessSeesOneConsistentFile) {
    std::vector<std::uint8_t> expected = sequence(2500);
    MemoryDevice device(expected);
    ObjectStream stream(device, scheduleTypes());

    EXPECT_EQ(stream.readByte(), expected[0]);
    // The device itself has already moved on by the read-ahead, so the stream must go back to its
    // own position, 1, before writing. The value lands low byte first, as 02 01.
    stream.writeInt16(0x0102); // lands right after the byte read, not after the read-ahead
    expected[1] = 0x02;
    expected[2] = 0x01;
    EXPECT_EQ(stream.position(), 3u);
    EXPECT_EQ(stream.readByte(), expected[3]);

    // Starting 4 bytes short of the 1024 boundary makes the write straddle blocks, and 1020 + 1500
    // = 2520 carries it 20 bytes past the old end.
    stream.seek(1020);
    std::vector<std::uint8_t> block(1500, 0xCD);
    stream.writeBytes(block.data(), block.size()); // grows the file past its end
    expected.resize(2520);
    std::copy(block.begin(), block.end(), expected.begin() + 1020);
    EXPECT_EQ(stream.size(), 2520u);

    // The read takes in 20 older bytes and then the whole block just written, so it fails if
    // written bytes still in the buffer are missed.
    stream.seek(1000);
    std::vector<std::uint8_t> back(1520);
    stream.readBytes(back.data(), back.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), expected.begin() + 1000));
    EXPECT_EQ(stream.position(), 2520u);
    stream.close();
    EXPECT_EQ(device.bytes(), expected);
}

TEST(ObjectStreamBuffer, CopyFromMovesBytesBetweenStreams) {
    std::vector<std::uint8_t> data = sequence(3000);
    MemoryDevice from(data);
    MemoryDevice to;
    ObjectStream source(from, scheduleTypes());
    ObjectStream target(to, scheduleTypes());
    source.seek(100);
    // This leading byte puts the two streams out of step, so the copied bytes fall at different
    // block offsets in source and target.
    target.writeByte(0x77);
    target.copyFrom(source, 2500);
    target.close();
    ASSERT_EQ(to.bytes().size(), 2501u);
    EXPECT_EQ(to.bytes()[0], 0x77);
    EXPECT_TRUE(std::equal(to.bytes().begin() + 1, to.bytes().end(), data.begin() + 100));
    // The position counts the bytes handed out, 100 + 2500, and not how far the buffer has read
    // ahead.
    EXPECT_EQ(source.position(), 2600u);
}

TEST(ObjectStreamNesting, DeeplyNestedCollectionsStopAsAnUnknownType) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 10000; ++i) {
        // Each level is a collection: type id 50, count 1, limit 1, delta 0. Its single item is
        // the next level, so reading recurses once per 8 bytes.
        const std::uint8_t level[] = {0x32, 0, 1, 0, 1, 0, 0, 0};
        bytes.insert(bytes.end(), std::begin(level), std::end(level));
    }
    MemoryDevice device(bytes);
    ObjectStream in(device, scheduleTypes());
    EXPECT_NE(in.readObject(), nullptr);
    // The outermost collection is still returned, so the status alone reports the stop.
    // UnknownType rather than PastEnd shows that nesting was cut off before the 80,000 bytes ran
    // out; unlimited recursion could exhaust the stack.
    EXPECT_EQ(in.status(), stream_status::UnknownType);
}

} // namespace
} // namespace varno
