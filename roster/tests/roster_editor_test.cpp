// SPDX-License-Identifier: MIT
#include "roster/roster_editor.h"

#include <gtest/gtest.h>

#include "core/players_file.h"
#include "core/tests/players_fixture.h"
#include "roster/roster_texts.h"
#include "roster_fixture.h"

namespace varno::roster {
namespace {

// Tests RosterEditor in both modes against a players file on disk, and the cutting of
// RosterEntryBuffer fields. The entry helper builds what the user typed, with the pool name worked
// into full name and address, so stored fields can be told from the fixture's "Name of" and "Room"
// texts. Expected messages are queued on the port before the call that raises them. Adding saves
// inside ok, so those tests look at the file as well; editing changes the record in memory and
// leaves PlayersDirty set.
RosterEntryBuffer entry(const std::string& poolName, const std::string& fax = "") {
    return {"Full " + poolName, "Address " + poolName, "555-1234", fax, poolName};
}

struct AddCase {
    const char* name;
    std::string poolName;
    std::string message; // empty: added
    MessageIcon icon;
};

class AddPlayer : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddPlayer, RefusesTakenEmptyAndUnsafeNames) {
    const AddCase& c = GetParam();
    RosterFixture f({"ABC"}, {"OLD"});
    RosterEditor editor(f.pool, f.port, RosterMode::Add);
    if (!c.message.empty())
        f.port.expectBeep().expectMessage(c.message, c.icon);
    const bool closed = editor.ok(entry(c.poolName));
    EXPECT_EQ(closed, c.message.empty());
    // CONS and ABC are in the list before the call, so finding them would not show that anything
    // was added.
    const bool added =
        f.pool.players->find(c.poolName) != nullptr && c.poolName != "CONS" && c.poolName != "ABC";
    EXPECT_EQ(added, c.message.empty());
    EXPECT_EQ(f.pool.PlayersDirty, false); // added players are saved at once
}

// Names are compared with their case: "abc" is free beside ABC. A missing name gets the
// Information icon, the other refusals Stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddPlayer,
    ::testing::Values(AddCase{"OtherCase", "abc", "", MessageIcon::None},
                      AddCase{"Consensus", "CONS", withName(NameInUse, "CONS"), MessageIcon::Stop},
                      AddCase{"Active", "ABC", withName(NameInUse, "ABC"), MessageIcon::Stop},
                      AddCase{"Deleted", "OLD", withName(NameOfInactive, "OLD"), MessageIcon::Stop},
                      AddCase{"Empty", "", NoPoolName, MessageIcon::Information},
                      AddCase{"Slash", "a/b", UnsafePoolName, MessageIcon::Stop},
                      AddCase{"Backslash", "a\\b", UnsafePoolName, MessageIcon::Stop},
                      AddCase{"Dot", ".", UnsafePoolName, MessageIcon::Stop},
                      AddCase{"DotDot", "..", UnsafePoolName, MessageIcon::Stop},
                      AddCase{"Control", "a\tb", UnsafePoolName, MessageIcon::Stop}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AddPlayer, NewPlayerIsSavedWithIdentityAndNoPicks) {
    RosterFixture f({"ABC"});
    RosterEditor editor(f.pool, f.port, RosterMode::Add);
    ASSERT_TRUE(editor.ok(entry("Zed", "555-9")));
    const PlayerRecord* added = f.pool.players->find("Zed");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->fullName(), "Full Zed");
    EXPECT_EQ(added->fax(), "555-9");
    EXPECT_TRUE(added->active());
    EXPECT_EQ(added->tiebreaker(1), -1);
    // ABC, CONS and Zed are in the file, while the active count below is 2 because it leaves the
    // consensus player out.
    EXPECT_EQ(f.fileContents().size(), 3u);
    EXPECT_EQ(editor.activePlayerCount(), 2);
}

// A player added to a pool of the NFL league is of its league: the file saved with him
// loads whole.
TEST(AddPlayer, NewPlayerInAnNflPoolIsOfItsLeague) {
    const testing::ScratchDir dir{"roster-nfl"};
    Pool pool;
    pool.schedule = PoolSchedule(leagueNfl());
    pool.PlayersFilePath = (dir.path() / PlayersFileName).string();
    ASSERT_TRUE(CreatePlayersFile(pool));
    testing::ScriptedPort port;
    RosterEditor editor(pool, port, RosterMode::Add);
    ASSERT_TRUE(editor.ok(entry("Zed")));
    ASSERT_NE(pool.players->find("Zed"), nullptr);
    // Compared by address: the record must refer to the same league object, not to an equal one.
    EXPECT_EQ(&pool.players->find("Zed")->league(), &leagueNfl());
    auto device = openFileDevice(pool.PlayersFilePath, OpenMode::Read);
    ASSERT_NE(device, nullptr);
    // Reads the saved file directly, since the pool alone would not show whether the records on
    // disk are whole.
    StoredPlayers stored = readStoredPlayers(*device, true, leagueNfl());
    EXPECT_FALSE(stored.damaged);
    EXPECT_EQ(stored.records.size(), 2u);
}

TEST(AddPlayer, LimitIsOneHundredFiftyRecordsConsensusIncluded) {
    std::vector<std::string> names;
    // 148 names and CONS make 149 records, so one more fits; at 150 the next add is refused,
    // because adding needs fewer than 150.
    for (int i = 0; i < 148; ++i)
        names.push_back("P" + std::to_string(1000 + i));
    RosterFixture f(names);
    {
        RosterEditor editor(f.pool, f.port, RosterMode::Add);
        EXPECT_TRUE(editor.ok(entry("LAST")));
    }
    EXPECT_EQ(f.pool.players->count(), 150u);
    RosterEditor editor(f.pool, f.port, RosterMode::Add);
    f.port.expectBeep().expectMessage(AddLimit, MessageIcon::Information);
    EXPECT_FALSE(editor.ok(entry("MORE")));
    EXPECT_EQ(f.pool.players->find("MORE"), nullptr);
}

TEST(AddPlayer, FailedSaveKeepsThePlayerAndSaysSo) {
    RosterFixture f({"ABC"});
    // The folder does not exist, so the file cannot be opened for writing, and the system's text
    // for that error becomes part of the message.
    f.pool.PlayersFilePath = (f.dir / "missing" / "PLAYERS.DTW").string();
    RosterEditor editor(f.pool, f.port, RosterMode::Add);
    f.port.expectBeep().expectMessage(
        changesKeptText(f.pool.PlayersFilePath, "No such file or directory"), MessageIcon::Stop);
    // The dialog closes although nothing was written: the player is in memory, and the flag makes
    // afterRosterCommand try the save again.
    EXPECT_TRUE(editor.ok(entry("NEW")));
    EXPECT_NE(f.pool.players->find("NEW"), nullptr);
    EXPECT_TRUE(f.pool.PlayersDirty);
}

TEST(AddPlayer, DamageFoundSinceTheLoadIsToldOnceAndTheFileCopiedBeforeTheSave) {
    RosterFixture f({"ABC", "DEF"}, {"OLD"});
    const std::string path = f.pool.PlayersFilePath;
    std::vector<std::uint8_t> damaged = testing::fileBytes(path);
    // The second record (CONS) of an unregistered type: only ABC reads.
    damaged[15 + 541] = 0x34;
    damaged[15 + 541 + 1] = 0x12;
    // Reading ends at the bad type, so DEF and OLD behind it are not read either, though their
    // bytes are unchanged.
    testing::putFile(path, damaged);

    f.port.expectMessage("PLAYERS.DTW is damaged: 1 players could be read. A copy of the file "
                         "as found is kept as PLAYERS.BAD.",
                         MessageIcon::Exclamation);
    // Opening the editor builds the deleted list from the file, which is when the damage is
    // noticed.
    RosterEditor editor(f.pool, f.port, RosterMode::Add);
    EXPECT_TRUE(f.port.done());
    ASSERT_TRUE(editor.ok(entry("NEW")));
    // The copy equals the damaged bytes, so it was made before the save replaced them.
    EXPECT_EQ(testing::fileBytes((f.dir / "PLAYERS.BAD").string()), damaged);
    // CONS and DEF come from the player list in memory; OLD is absent, as the deleted list was
    // read from the damaged file.
    EXPECT_EQ(f.fileContents(), (std::vector<std::pair<std::string, bool>>{
                                    {"ABC", true}, {"CONS", true}, {"DEF", true}, {"NEW", true}}));
}

TEST(EditPlayer, OkBeforeChoosingChangesNothing) {
    RosterFixture f({"ABC"});
    RosterEditor editor(f.pool, f.port, RosterMode::Edit);
    EXPECT_EQ(editor.caption(), std::string(EditCaption));
    EXPECT_EQ(editor.names(), std::vector<std::string>{"ABC"}); // CONS is never offered
    f.port.expectBeep().expectMessage(SelectFirst, MessageIcon::Information);
    EXPECT_FALSE(editor.ok(entry("XYZ")));
    EXPECT_EQ(f.pool.players->find("ABC")->fullName(), "Name of ABC");
    EXPECT_FALSE(f.pool.PlayersDirty);
}

struct RenameCase {
    const char* name;
    std::string to;
    std::string message; // empty: accepted
};

class RenamePlayer : public ::testing::TestWithParam<RenameCase> {};

TEST_P(RenamePlayer, ChecksOnlyNamesOfOtherPlayers) {
    const RenameCase& c = GetParam();
    // ABC sorts first, so renaming it to ZZZ must move it to the end for find to keep working.
    RosterFixture f({"ABC", "Abd", "DEF"}, {"OLD"});
    RosterEditor editor(f.pool, f.port, RosterMode::Edit);
    ASSERT_TRUE(editor.choose("ABC"));
    EXPECT_EQ(editor.buffer().address, "Room ABC");
    if (!c.message.empty())
        f.port.expectBeep().expectMessage(c.message, MessageIcon::Stop);
    RosterEntryBuffer changed = editor.buffer();
    changed.poolName = c.to;
    changed.fax = "";
    EXPECT_EQ(editor.ok(changed), c.message.empty());
    if (c.message.empty()) {
        const PlayerRecord* renamed = f.pool.players->find(c.to);
        ASSERT_NE(renamed, nullptr);
        EXPECT_EQ(renamed->fax(), "");
        EXPECT_EQ(renamed->week(3).tiebreaker, 41); // picks untouched
        // Unlike adding, an edit does not save; the flag leaves that to afterRosterCommand.
        EXPECT_TRUE(f.pool.PlayersDirty);
    } else {
        EXPECT_NE(f.pool.players->find("ABC"), nullptr);
        EXPECT_FALSE(f.pool.PlayersDirty);
    }
    // Every player can still be found by bisection.
    for (const char* name : {"Abd", "DEF", "CONS"})
        EXPECT_NE(f.pool.players->find(name), nullptr) << name;
}

// A player's own name does not count as taken, and a change of case alone is allowed while no
// other player has that spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenamePlayer,
    ::testing::Values(RenameCase{"Same", "ABC", ""}, RenameCase{"CaseOnly", "Abc", ""},
                      RenameCase{"Free", "ZZZ", ""},
                      RenameCase{"Active", "DEF", withName(NameInUse, "DEF")},
                      RenameCase{"Deleted", "OLD", withName(NameOfInactive, "OLD")},
                      RenameCase{"Unsafe", "A/B", UnsafePoolName}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EditPlayer, CaseOnlyRenameOntoAnotherPlayersExactNameIsRefused) {
    RosterFixture f({"ABC", "Abc"});
    RosterEditor editor(f.pool, f.port, RosterMode::Edit);
    ASSERT_TRUE(editor.choose("ABC"));
    RosterEntryBuffer changed = editor.buffer();
    changed.poolName = "Abc";
    f.port.expectBeep().expectMessage(withName(NameInUse, "Abc"), MessageIcon::Stop);
    EXPECT_FALSE(editor.ok(changed));
    // The two players and CONS: the refusal neither dropped nor merged a record.
    EXPECT_EQ(f.pool.players->count(), 3u);
}

TEST(EditPlayer, ClearKeepsTheChosenPlayer) {
    RosterFixture f({"ABC"});
    RosterEditor editor(f.pool, f.port, RosterMode::Edit);
    ASSERT_TRUE(editor.choose("ABC"));
    // A failed choice leaves ABC chosen, and clear empties just the buffer, so the ok below still
    // edits ABC.
    EXPECT_FALSE(editor.choose("NOPE"));
    editor.clear();
    EXPECT_EQ(editor.buffer(), RosterEntryBuffer{});
    EXPECT_TRUE(editor.ok(entry("ABC")));
    EXPECT_EQ(f.pool.players->find("ABC")->fullName(), "Full ABC");
}

TEST(RosterEntryBuffer, FieldsAreCutToTheirControls) {
    RosterEntryBuffer b{std::string(90, 'n'), std::string(90, 'a'), std::string(20, 'p'),
                        std::string(20, 'f'), "ABCDEFG"};
    // 80 less 1 gives 79, 15 less 1 gives 14, and 6 less 1 keeps five letters of the pool name.
    b.limit();
    EXPECT_EQ(b.fullName.size(), 79u);
    EXPECT_EQ(b.address.size(), 79u);
    EXPECT_EQ(b.phone.size(), 14u);
    EXPECT_EQ(b.fax.size(), 14u);
    EXPECT_EQ(b.poolName, "ABCDE");
}

} // namespace
} // namespace varno::roster
