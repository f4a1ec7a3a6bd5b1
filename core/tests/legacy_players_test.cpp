// SPDX-License-Identifier: MIT
#include "core/legacy_players.h"

#include <gtest/gtest.h>

#include "core/object_stream.h"

namespace varno {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The text area is built by a current PlayerRecord and copied over, so the old record holds text
// exactly as that class lays it out. The active byte is set raw, which lets a test store a value
// such as 2 that a bool could not carry.
std::unique_ptr<LegacyPlayerRecord> oldRecord(const char* poolName, std::uint8_t active,
                                              const char* fullName = "") {
    PlayerRecord identity(poolName, true);
    identity.setText(PlayerRecord::FullName, fullName);
    auto old = std::make_unique<LegacyPlayerRecord>();
    old->setTextArea(identity.textArea());
    old->setActiveByte(active);
    return old;
}

// The inner scope ends the stream's life before the bytes are taken, because the stream buffers
// its writes and the device may lack the tail until then.
Bytes tagged(const Streamable& object) {
    MemoryDevice device;
    {
        ObjectStream out(device, TypeRegistry::mainProgram());
        out.writeObject(&object);
    }
    return device.bytes();
}

TEST(LegacyPlayers, TaggedRecordIs523Bytes) {
    EXPECT_EQ(tagged(*oldRecord("AL", 1)).size(), 523u);
}

TEST(LegacyPlayers, ReadsRecordsInStoredOrderSkippingOtherItems) {
    // Stored out of key order and with a slot that holds no old record.
    LegacyPlayerList list;
    list.insertAt(0, oldRecord("ZED", 1));
    list.insertAt(1, std::make_unique<PlayerRecord>("NEW", true));
    list.insertAt(2, nullptr);
    list.insertAt(3, oldRecord("AL", 0));
    MemoryDevice device(tagged(list));
    auto records = readLegacyPlayers(device);
    ASSERT_TRUE(records);
    // Four slots give two records: the current PlayerRecord and the null slot are passed over
    // without failing the read.
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0]->poolName(), "ZED");
    EXPECT_EQ((*records)[1]->poolName(), "AL");
    EXPECT_EQ((*records)[1]->activeByte(), 0);
}

TEST(LegacyPlayers, NothingWhenTheFileHoldsNoOldList) {
    PlayerList current;
    current.insert(std::make_unique<PlayerRecord>("AL", true));
    LegacyPlayerList old;
    old.insert(oldRecord("AL", 1));
    old.insert(oldRecord("BOB", 1));
    const Bytes whole = tagged(old);
    // The type id alone, or a list that runs short, is no obsolete file but a damaged one.
    const Bytes cutShort(whole.begin(), whole.end() - 100);
    const Bytes typeIdOnly(whole.begin(), whole.begin() + 2);
    Bytes foreignItem = whole;
    // The list's type id takes 2 bytes, its header 6 and AL's tagged record 523, so index 531 is
    // the low byte of BOB's type id.
    foreignItem[2 + 6 + 523] = 0x77;
    const Bytes inputs[] = {
        {},       {0x34, 0x12}, {0x00, 0x00}, tagged(current), tagged(*oldRecord("AL", 1)),
        cutShort, typeIdOnly,   foreignItem};
    for (const Bytes& bytes : inputs) {
        MemoryDevice device(bytes);
        EXPECT_FALSE(readLegacyPlayers(device)) << bytes.size() << " bytes";
    }
}

TEST(LegacyPlayers, ConversionSortsDropsRepeatsAndStartsEveryWeekAfresh) {
    std::vector<std::unique_ptr<LegacyPlayerRecord>> records;
    records.push_back(oldRecord("cons", 1, "lower"));
    records.push_back(oldRecord("BOB", 2, "first"));
    records.push_back(oldRecord("CONS", 1, "Consensus"));
    records.push_back(oldRecord("BOB", 1, "second"));
    records.push_back(oldRecord("GONE", 0));
    // A non-zero fill makes any week carried over from an old record differ from the empty
    // WeekPicks expected below.
    for (auto& r : records)
        r->oldWeeks().fill(0x55);

    auto list = convertLegacyPlayers(records);
    // Five records give four: the second BOB is dropped and the first keeps its full name, while
    // "cons" and "CONS" differ in case and both stay.
    ASSERT_EQ(list->count(), 4u);
    EXPECT_EQ(list->player(0).poolName(), "BOB");
    EXPECT_EQ(list->player(0).fullName(), "first");
    // BOB's stored 2 comes out as 1, so any non-zero byte tried here ends up as plain active.
    EXPECT_EQ(list->player(0).activeByte(), 1);
    EXPECT_EQ(list->player(1).poolName(), "CONS");
    EXPECT_EQ(list->player(2).poolName(), "GONE");
    EXPECT_FALSE(list->player(2).active());
    EXPECT_EQ(list->player(3).poolName(), "cons");
    for (std::size_t i = 0; i < list->count(); ++i)
        for (int w = 1; w <= 18; ++w)
            ASSERT_EQ(list->player(i).week(w), WeekPicks{});
}

} // namespace
} // namespace varno
