// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/collection.h"
#include "core/game_record.h"
#include "core/schedule.h"
#include "core/tests/fixtures_devices.h"

namespace varno {
namespace {

using testing::bytesOf;

// Checks how collections order, grow and search their items, and that their stored form is exact
// byte for byte. One helper streams an object into a memory device and returns the bytes, another
// builds an object from bytes, and textsOf lists a string collection's texts for comparison.
// Expected bytes are written out by hand, 16-bit numbers with the low byte first.
std::vector<std::string> textsOf(const StringCollection& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.count(); ++i)
        out.push_back(list.text(i));
    return out;
}

std::vector<std::uint8_t> written(const Streamable& object) {
    MemoryDevice device;
    ObjectStream out(device, scheduleTypes());
    out.writeObject(&object);
    // The bytes are taken only after the close, so that nothing the stream may still hold is
    // missing from them.
    out.close();
    return device.bytes();
}

std::unique_ptr<Streamable> readBack(const std::vector<std::uint8_t>& bytes,
                                     int* status = nullptr) {
    MemoryDevice device(bytes);
    ObjectStream in(device, scheduleTypes());
    std::unique_ptr<Streamable> object = in.readObject();
    if (status)
        *status = in.status();
    return object;
}

TEST(Collection, HeaderAndTaggedItemsInOrder) {
    Collection games(2, 5);
    games.append(std::make_unique<GameRecord>());
    games.append(nullptr); // an absent item is written as type id 0
    // Type id 0x0032, then count 2, limit 2 and delta 5. The game follows as type id 0x03EC with
    // 13 zero bytes of fields, and the last two zeros are the absent item.
    EXPECT_EQ(written(games), bytesOf({0x32, 0, 2, 0, 2, 0, 5, 0, 0xEC, 0x03, 0, 0, 0,
                                       0,    0, 0, 0, 0, 0, 0, 0, 0,    0,    0, 0}));
}

TEST(Collection, FullCollectionGrowsByDelta) {
    // From limit 2 with delta 3, the third item makes the limit 5 and the sixth makes it 8. A
    // limit and delta of 0 still take two items. Thirty items just fill a limit of 30; the 31st
    // makes it 60.
    struct Case {
        std::int16_t limit, delta;
        int items;
        std::int16_t expectedLimit;
    } cases[] = {{2, 3, 3, 5}, {2, 3, 6, 8}, {0, 0, 2, 2}, {30, 30, 30, 30}, {30, 30, 31, 60}};
    for (const Case& c : cases) {
        Collection list(c.limit, c.delta);
        for (int i = 0; i < c.items; ++i)
            list.append(std::make_unique<GameRecord>());
        EXPECT_EQ(list.limit(), c.expectedLimit) << c.limit << "+" << c.delta << " x" << c.items;
    }
}

TEST(Collection, DamagedCountsReadSafely) {
    // A count of 0xFFFF is -1 and reads as an empty list. A limit below the count, be it 1 for
    // three items or 0x8000 (-32768) for one, is raised to the count. A count of 32767 with no
    // item bytes behind it still gives that many entries.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t count;
        std::int16_t limit;
    } cases[] = {
        {"negative count", bytesOf({0x32, 0, 0xFF, 0xFF, 4, 0, 1, 0}), 0, 4},
        {"count above limit", bytesOf({0x32, 0, 3, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}), 3, 3},
        {"negative limit", bytesOf({0x32, 0, 1, 0, 0x00, 0x80, 1, 0, 0, 0}), 1, 1},
        {"count past the end", bytesOf({0x32, 0, 0xFF, 0x7F, 0xFF, 0x7F, 1, 0}), 32767, 32767},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Streamable> object = readBack(c.bytes);
        auto* list = dynamic_cast<Collection*>(object.get());
        ASSERT_NE(list, nullptr) << c.what;
        EXPECT_EQ(list->count(), c.count) << c.what;
        EXPECT_EQ(list->limit(), c.limit) << c.what;
    }
}

TEST(SortedCollection, InsertKeepsByteOrderAndHonoursTheDuplicatesFlag) {
    StringCollection unique(4, 2, false);
    for (const char* text : {"NYJ", "ATL", "NY", "nyg", "\xE9t\xE9", "NYJ", "ATL"})
        unique.insert(std::make_unique<StringItem>(text));
    EXPECT_EQ(textsOf(unique), (std::vector<std::string>{"ATL", "NY", "NYJ", "nyg", "\xE9t\xE9"}));
    // Five of the seven texts differ, so the fifth takes the limit from 4 to 6; the two refused
    // duplicates need no room.
    EXPECT_EQ(unique.limit(), 6);
    EXPECT_FALSE(unique.insert(std::make_unique<StringItem>("NY")));

    // With duplicates an equal key goes in front of those already there.
    StringCollection many(4, 2, true);
    auto first = std::make_unique<StringItem>("B");
    // Raw pointers taken before the moves tell the two items of equal text apart.
    const StringItem* older = first.get();
    many.insert(std::move(first));
    many.insert(std::make_unique<StringItem>("A"));
    auto second = std::make_unique<StringItem>("B");
    const StringItem* newer = second.get();
    EXPECT_TRUE(many.insert(std::move(second)));
    ASSERT_EQ(many.count(), 3u);
    EXPECT_EQ(many.at(1), newer);
    EXPECT_EQ(many.at(2), older);
}

TEST(SortedCollection, SearchFindsThePositionOfAKey) {
    StringCollection list(8, 2, true);
    for (const char* text : {"B", "D", "D", "F"})
        list.insert(std::make_unique<StringItem>(text));
    struct Case {
        const char* key;
        bool found;
        std::size_t index;
    } cases[] = {{"A", false, 0},  {"B", true, 0}, {"C", false, 1}, {"D", true, 1},
                 {"DD", false, 3}, {"F", true, 3}, {"G", false, 4}};
    for (const Case& c : cases) {
        // 99 is no position in this list, so an index left unset shows. On a miss it is the place
        // to insert: C gives 1, and G gives 4, the count. Among equal keys the first is found: D
        // gives 1, not 2.
        std::size_t index = 99;
        EXPECT_EQ(list.search(c.key, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
}

TEST(SortedCollection, StringCollectionStreamsUntaggedAndKeepsStoredOrder) {
    StringCollection list(3, 2, true);
    list.insert(std::make_unique<StringItem>("AB"));
    list.insert(std::make_unique<StringItem>("C"));
    std::vector<std::uint8_t> bytes = written(list);
    // After type id, count, limit and delta, each string is a 16-bit length and its characters,
    // with no type id of its own. The last byte is the duplicates flag.
    EXPECT_EQ(bytes, bytesOf({0x45, 0, 2, 0, 3, 0, 2, 0, 2, 0, 'A', 'B', 1, 0, 'C', 1}));

    // Stored out of key order, with a duplicate, and duplicates off: read as stored.
    std::vector<std::uint8_t> unsorted =
        bytesOf({0x45, 0, 3, 0, 3, 0, 2, 0, 1, 0, 'Z', 1, 0, 'A', 1, 0, 'Z', 0});
    std::unique_ptr<Streamable> object = readBack(unsorted);
    auto* back = dynamic_cast<StringCollection*>(object.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(textsOf(*back), (std::vector<std::string>{"Z", "A", "Z"}));
    EXPECT_FALSE(back->duplicates());
    // Writing the list again must not sort it or drop the second Z.
    EXPECT_EQ(written(*back), unsorted);
}

TEST(SortedCollection, CompareKeysIsUnsignedBytewiseWithPrefixFirst) {
    EXPECT_LT(SortedCollection::compareKeys("AB", "ABC"), 0);
    EXPECT_LT(SortedCollection::compareKeys("Z", "a"), 0);
    // Compared as signed characters, 0xE9 would be negative and sort before z.
    EXPECT_LT(SortedCollection::compareKeys("z", "\xE9"), 0) << "high bytes sort last";
    // The explicit length of 4 carries the zero byte and the X into the view; the comparison must
    // stop at that zero.
    EXPECT_EQ(SortedCollection::compareKeys(std::string_view("AB\0X", 4), "AB"), 0);
}

} // namespace
} // namespace varno
