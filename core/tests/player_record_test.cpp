// SPDX-License-Identifier: MIT
#include "core/player_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/object_stream.h"

namespace varno {
namespace {

std::vector<std::uint8_t> tagged(const PlayerRecord& record) {
    MemoryDevice device;
    {
        // The inner block ends the stream's life before the bytes are taken, so nothing it might
        // still hold back can be missing from them.
        ObjectStream out(device, TypeRegistry::mainProgram());
        out.writeObject(&record);
    }
    return device.bytes();
}

PlayerRecord readBack(std::vector<std::uint8_t> bytes) {
    MemoryDevice device(std::move(bytes));
    ObjectStream in(device, TypeRegistry::mainProgram());
    auto object = in.readObject();
    auto* record = dynamic_cast<PlayerRecord*>(object.get());
    EXPECT_NE(record, nullptr);
    // Returns a copy, because the object that was read dies with this function. A wrong type is
    // recorded as a failure and gives an empty record, so the calling test can go on without a
    // null pointer.
    return record ? *record : PlayerRecord();
}

TEST(PlayerRecord, StoredLayoutIsActiveByteTextAreaThenNineteenBytesPerWeek) {
    PlayerRecord record("BOB", true);
    record.setIdentity("Bob Smith", "Main St", "555-1234", "555-9");
    WeekPicks& week3 = record.week(3);
    week3.picks[4] = 17;
    // The two bytes of this value differ, so a swapped byte order would show.
    week3.tiebreaker = 0x0123;
    week3.correct = 9;

    std::vector<std::uint8_t> bytes = tagged(record);
    // 2 for the type word, 1 for the active byte, 196 for the text area and 18 weeks of 19 bytes:
    // 2 + 1 + 196 + 342 = 541.
    ASSERT_EQ(bytes.size(), 541u);
    EXPECT_EQ(bytes[0], 0xEB);
    EXPECT_EQ(bytes[1], 0x03);
    const std::uint8_t* fields = bytes.data() + 2;
    EXPECT_EQ(fields[0], 1);
    // The compared lengths include the terminator. The fields are 80, 80, 15, 15 and 6 bytes wide,
    // which puts their starts at 1, 81, 161, 176 and 191, and the first week at 197.
    EXPECT_EQ(std::memcmp(fields + 1, "Bob Smith", 10), 0);
    EXPECT_EQ(std::memcmp(fields + 81, "Main St", 8), 0);
    EXPECT_EQ(std::memcmp(fields + 161, "555-1234", 9), 0);
    EXPECT_EQ(std::memcmp(fields + 176, "555-9", 6), 0);
    EXPECT_EQ(std::memcmp(fields + 191, "BOB", 4), 0);
    // Week 1 of a new record: no picks, tiebreaker -1, correct 0.
    const std::uint8_t* week1 = fields + 197;
    EXPECT_EQ(week1[15], 0xFF);
    EXPECT_EQ(week1[16], 0xFF);
    EXPECT_EQ(week1[17], 0);
    // Weeks count from 1, so two weeks lie before the third: 197 + 38 = 235. Within a week there
    // are 15 pick bytes, then the tiebreaker and the correct count as words, low byte first.
    const std::uint8_t* third = fields + 197 + 2 * 19;
    EXPECT_EQ(third[4], 17);
    EXPECT_EQ(third[15], 0x23);
    EXPECT_EQ(third[16], 0x01);
    EXPECT_EQ(third[17], 9);
    EXPECT_EQ(third[18], 0);

    PlayerRecord back = readBack(bytes);
    EXPECT_EQ(back.textArea(), record.textArea());
    for (int w = 1; w <= 18; ++w)
        EXPECT_EQ(back.week(w), record.week(w)) << "week " << w;
    EXPECT_TRUE(back.active());
}

TEST(PlayerRecord, NewRecordHasOnlyItsPoolNameAndNoPicks) {
    PlayerRecord record("AL", false);
    EXPECT_FALSE(record.active());
    EXPECT_EQ(record.poolName(), "AL");
    for (std::size_t i = 0; i < PlayerRecord::PoolName.offset; ++i)
        ASSERT_EQ(record.textArea()[i], 0) << "byte " << i;
    for (int w = 1; w <= 18; ++w) {
        EXPECT_EQ(record.week(w).picks, (std::array<TeamId, MaxSlotsPerWeek>{}));
        EXPECT_EQ(record.tiebreaker(w), -1);
        EXPECT_EQ(record.week(w).correct, 0);
    }
}

TEST(PlayerRecord, TextFieldRules) {
    PlayerRecord record;
    // A shorter text keeps what lay after its terminator; the reader stops there.
    record.setText(PlayerRecord::Phone, "0123456789");
    record.setText(PlayerRecord::Phone, "55");
    // Points into the record itself, so the later checks see what each setText leaves in the
    // field, including bytes that phone() would not return.
    const std::uint8_t* phone = record.textArea().data() + PlayerRecord::Phone.offset;
    EXPECT_EQ(record.phone(), "55");
    EXPECT_EQ(phone[2], 0);
    EXPECT_EQ(phone[3], '3');
    // An empty text clears the whole field.
    record.setText(PlayerRecord::Phone, "");
    for (std::size_t i = 0; i < PlayerRecord::Phone.width; ++i)
        ASSERT_EQ(phone[i], 0);
    // Too long: width - 1 characters and the terminator, the next field untouched.
    record.setText(PlayerRecord::Fax, "FAX");
    // The field is 15 bytes wide, so 14 of the 40 nines fit before the terminator.
    record.setText(PlayerRecord::Phone, std::string(40, '9'));
    EXPECT_EQ(record.phone(), std::string(14, '9'));
    EXPECT_EQ(record.fax(), "FAX");
    record.setPoolName("ABCDEFGH");
    EXPECT_EQ(record.poolName(), "ABCDE");
}

TEST(PlayerRecord, UnterminatedFieldsAreReadWithinTheirWidth) {
    PlayerRecord record("X", true);
    std::vector<std::uint8_t> bytes = tagged(record);
    // Skips the type word and the active byte, so the offsets below count from the start of the
    // text area.
    std::uint8_t* text = bytes.data() + 3;
    std::memset(text, 'F', 80);        // full name without terminator
    std::memset(text + 80, 'A', 80);   // address likewise
    std::memset(text + 190, 'P', 6);   // pool name of six bytes
    std::memset(text + 196, 0x7F, 15); // picks right behind it
    PlayerRecord back = readBack(bytes);
    EXPECT_EQ(back.fullName(), std::string(80, 'F'));
    EXPECT_EQ(back.address(), std::string(80, 'A'));
    // All six bytes count when no terminator is stored, though setPoolName keeps at most five
    // characters. The non-zero picks behind the field would show up in the name if the reader ran
    // on.
    EXPECT_EQ(back.poolName(), "PPPPPP");
}

TEST(PlayerRecord, ConsensusPlayer) {
    auto cons = makeConsensusPlayer();
    EXPECT_EQ(cons->poolName(), "CONS");
    EXPECT_EQ(cons->fullName(), "Consensus");
    EXPECT_EQ(cons->address(), "");
    EXPECT_TRUE(cons->active());
    EXPECT_TRUE(cons->isConsensus());
}

TEST(PlayerList, SortsByteWiseDropsRepeatedNamesAndLeavesConsensusOutOfTheCount) {
    PlayerList list;
    for (const char* name : {"cons", "BOB", "CONS", "AL"})
        EXPECT_TRUE(list.insert(std::make_unique<PlayerRecord>(name, true)));
    auto again = std::make_unique<PlayerRecord>("BOB", true);
    again->setText(PlayerRecord::FullName, "second");
    // A refused record does not replace the first one, whose full name is still empty further
    // down.
    EXPECT_FALSE(list.insert(std::move(again)));

    ASSERT_EQ(list.count(), 4u);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.count(); ++i)
        names.push_back(list.player(i).poolName());
    // Capitals sort before small letters, so "CONS" and "cons" are two different names. Only
    // "CONS" is left out of the count, which gives 3 for the four active records.
    EXPECT_EQ(names, (std::vector<std::string>{"AL", "BOB", "CONS", "cons"}));
    EXPECT_EQ(list.find("BOB")->fullName(), "");
    EXPECT_EQ(list.find("bob"), nullptr);
    EXPECT_EQ(list.ActivePlayerCount(), 3);

    PlayerList withoutConsensus;
    EXPECT_EQ(withoutConsensus.ActivePlayerCount(), 0);
    withoutConsensus.insert(std::make_unique<PlayerRecord>("cons", true));
    EXPECT_EQ(withoutConsensus.ActivePlayerCount(), 1);
}

} // namespace
} // namespace varno
