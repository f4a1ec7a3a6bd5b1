// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "roster/delete_session.h"
#include "roster/deleted_players_session.h"
#include "roster/roster_texts.h"
#include "roster/roster_window_rules.h"
#include "roster_fixture.h"

namespace varno::roster {
namespace {

using Contents = std::vector<std::pair<std::string, bool>>;

// Tests deleting, restoring and purging players through their sessions, and the layout and limit
// rules of the roster window. A RosterFixture takes the active names, then the deleted ones, and
// supplies the pool, its players file and a scripted port. Expected messages are queued on the
// port before the call that raises them. File checks list name and active flag, with CONS present
// though no test here names it to the fixture. Deleting marks the pool as changed and leaves the
// file to afterRosterCommand, while restoring saves at once.
void expectDeleteQuestion(RosterFixture& f, const std::string& name, Answer reply) {
    f.port.expectBeep().expectMessage(withName(DeleteQuestion, name), MessageIcon::Question,
                                      MessageButtons::YesNo, reply, Answer::No);
}

TEST(DeletePlayer, AsksWithNoAsDefaultAndKeepsTheRecord) {
    RosterFixture f({"ABC", "DEF"});
    DeleteSession session(f.pool, f.port);
    EXPECT_EQ(session.names(), (std::vector<std::string>{"ABC", "DEF"}));
    ASSERT_TRUE(session.choose("ABC"));
    EXPECT_EQ(session.shown().fullName, "Name of ABC");

    // No leaves both players active and ABC shown, so the question can be asked again without
    // choosing anew.
    expectDeleteQuestion(f, "ABC", Answer::No);
    EXPECT_FALSE(session.deleteShown());
    EXPECT_EQ(session.activePlayerCount(), 2);

    expectDeleteQuestion(f, "ABC", Answer::Yes);
    EXPECT_TRUE(session.deleteShown());
    EXPECT_EQ(session.names(), std::vector<std::string>{"DEF"});
    EXPECT_EQ(session.shown().poolName, "");
    EXPECT_EQ(session.activePlayerCount(), 1);
    ASSERT_NE(f.pool.deleted, nullptr);
    const PlayerRecord* deleted = f.pool.deleted->find("ABC");
    ASSERT_NE(deleted, nullptr);
    EXPECT_FALSE(deleted->active());
    // The flag is what makes the afterRosterCommand below write the file; without it that call
    // does nothing.
    EXPECT_TRUE(f.pool.PlayersDirty);

    afterRosterCommand(f.pool, f.port);
    EXPECT_FALSE(f.pool.PlayersDirty);
    // The deleted player stays in the file with a false flag, in name order among the others.
    EXPECT_EQ(f.fileContents(), (Contents{{"ABC", false}, {"CONS", true}, {"DEF", true}}));
}

TEST(DeletePlayer, NothingShownSaysSelectFirst) {
    RosterFixture f({"ABC"});
    DeleteSession session(f.pool, f.port);
    f.port.expectBeep().expectMessage(SelectFirst, MessageIcon::Information);
    EXPECT_FALSE(session.deleteShown());
    EXPECT_FALSE(session.choose("CONS") && session.names().size() != 1);
}

TEST(RestorePlayer, DeleteThenRestoreKeepsEveryPick) {
    RosterFixture f({"ABC", "DEF"});
    // A copy, not a pointer, since deleting takes the record out of the list and its values are
    // needed at the end.
    const PlayerRecord before = *f.pool.players->find("ABC");
    {
        DeleteSession session(f.pool, f.port);
        session.choose("ABC");
        expectDeleteQuestion(f, "ABC", Answer::Yes);
        session.deleteShown();
    }
    // Writes the delete to the file and reloads, so the picks must survive a trip through the file
    // as well as the moves between the lists.
    afterRosterCommand(f.pool, f.port);

    DeletedPlayersSession restore(f.pool, f.port);
    ASSERT_TRUE(restore.open());
    EXPECT_EQ(restore.names(), std::vector<std::string>{"ABC"});
    f.port.expectMessage(withName(Restored, "ABC"), MessageIcon::Information);
    EXPECT_FALSE(restore.restore("ABC")); // the last deleted player: the dialog closes
    EXPECT_EQ(f.pool.deleted, nullptr);
    afterRosterCommand(f.pool, f.port);

    const PlayerRecord* after = f.pool.players->find("ABC");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->active());
    for (int w = 1; w <= 18; ++w)
        EXPECT_EQ(after->week(w), before.week(w)) << w;
    EXPECT_EQ(after->textArea(), before.textArea());
    EXPECT_EQ(f.fileContents(), (Contents{{"ABC", true}, {"CONS", true}, {"DEF", true}}));
}

TEST(RestorePlayer, SeveralInOneOpeningSaveAsTheyGo) {
    RosterFixture f({}, {"AAA", "BBB", "CCC"});
    DeletedPlayersSession restore(f.pool, f.port);
    ASSERT_TRUE(restore.open());
    EXPECT_EQ(restore.deletedCount(), 3);

    f.port.expectBeep().expectMessage(SelectFirst, MessageIcon::Information);
    // True means the dialog stays open, which holds for a refusal too.
    EXPECT_TRUE(restore.restore(std::nullopt));

    f.port.expectMessage(withName(Restored, "BBB"), MessageIcon::Information);
    EXPECT_TRUE(restore.restore("BBB"));
    EXPECT_EQ(restore.names(), (std::vector<std::string>{"AAA", "CCC"}));
    // The restore has saved already: no afterRosterCommand call comes before this check.
    EXPECT_FALSE(f.pool.PlayersDirty);
    EXPECT_EQ(f.fileContents(),
              (Contents{{"AAA", false}, {"BBB", true}, {"CCC", false}, {"CONS", true}}));
    EXPECT_TRUE(restore.restore("NOPE")); // not there: nothing happens
}

TEST(RestorePlayer, NoDeletedPlayersClosesAtOnce) {
    // A file without inactive records and no file at all must end the same way.
    for (const bool fileMissing : {false, true}) {
        RosterFixture f({"ABC"});
        if (fileMissing)
            std::filesystem::remove(f.pool.PlayersFilePath);
        DeletedPlayersSession session(f.pool, f.port);
        f.port.expectBeep().expectMessage(NoDeletedPlayers, MessageIcon::Information);
        EXPECT_FALSE(session.open());
    }
}

TEST(RestorePlayer, LimitIsTestedOnlyWhenTheDialogOpens) {
    std::vector<std::string> names;
    // 149 names and CONS make 150 records, the highest count that still opens the dialog.
    for (int i = 0; i < 149; ++i)
        names.push_back("P" + std::to_string(1000 + i));
    RosterFixture f(names, {"X1", "X2"});
    EXPECT_TRUE(mayOpenRestore(f.pool, f.port)); // 150 records
    DeletedPlayersSession restore(f.pool, f.port);
    ASSERT_TRUE(restore.open());
    f.port.expectMessage(withName(Restored, "X1"), MessageIcon::Information);
    EXPECT_TRUE(restore.restore("X1"));
    f.port.expectMessage(withName(Restored, "X2"), MessageIcon::Information);
    EXPECT_FALSE(restore.restore("X2"));
    // The two restores take the count from 150 to 152, as the limit is not tested for each player.
    EXPECT_EQ(f.pool.players->count(), 152u);

    f.port.expectBeep().expectMessage(RestoreLimit, MessageIcon::Stop);
    EXPECT_FALSE(mayOpenRestore(f.pool, f.port));
}

TEST(PurgePlayer, AsksWithYesAsDefaultAndDropsTheRecordAtTheNextSave) {
    RosterFixture f({"ABC"}, {"OLD", "ZAP"});
    DeletedPlayersSession purge(f.pool, f.port);
    ASSERT_TRUE(purge.open());
    const auto ask = [&](const std::string& name, Answer reply) {
        f.port.expectBeep().expectMessage(withName(PurgeQuestion, name), MessageIcon::Stop,
                                          MessageButtons::YesNo, reply, Answer::Yes);
    };
    ask("ZAP", Answer::No);
    EXPECT_TRUE(purge.purge("ZAP"));
    EXPECT_FALSE(f.pool.PlayersDirty);

    ask("ZAP", Answer::Yes);
    // True again although ZAP is gone, because OLD keeps the list from being empty.
    EXPECT_TRUE(purge.purge("ZAP"));
    EXPECT_EQ(purge.names(), std::vector<std::string>{"OLD"});

    ask("OLD", Answer::Yes);
    EXPECT_FALSE(purge.purge("OLD")); // the list is empty: the dialog closes
    afterRosterCommand(f.pool, f.port);
    EXPECT_EQ(f.fileContents(), (Contents{{"ABC", true}, {"CONS", true}}));

    DeletedPlayersSession again(f.pool, f.port);
    f.port.expectBeep().expectMessage(NoDeletedPlayers, MessageIcon::Information);
    EXPECT_FALSE(again.open());
}

TEST(RosterWindowRules, ButtonsStackCentredWithThePanelAround) {
    // The stack is 7 * 30 = 210 high, so left is (300 - 180) / 2 = 60 and top is (260 - 210) / 2 =
    // 25. The last button starts at 25 + 6 * 30 = 205. The panel starts at 60 - 4 = 56 and 25 - 4
    // = 21 and measures 180 + 8 by 210 + 8.
    const RosterLayout layout = layoutRosterButtons(300, 260, 180, 30);
    EXPECT_EQ(layout.buttons.front(), rectAt(60, 25, 180, 30));
    EXPECT_EQ(layout.buttons.back(), rectAt(60, 205, 180, 30));
    EXPECT_EQ(layout.panel, rectAt(56, 21, 188, 218));
    EXPECT_EQ(RosterButtons.front().id, command::Add);
    EXPECT_EQ(RosterButtons.back().id, command::Close);
}

} // namespace
} // namespace varno::roster
