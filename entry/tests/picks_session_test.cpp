// SPDX-License-Identifier: MIT
#include "entry/picks_session.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>

#include "core/picks_file.h"
#include "core/tests/scratch_dir.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using testing::ScriptedPort;

// Week 5 has 13 games, the others 15. Game slot s of every week is team s + 1 (ATL,
// AZ, BUF, ...) at team s + 16 (MIA, MIN, NE, ...).
constexpr int ShortWeek = 5;
constexpr int ShortGames = 13;
// The numbers follow from the slot rule: ATL and AZ are the visitors of slots 0 and 1, MIA and NE
// the homes of slots 0 and 2 (0 + 16, 2 + 16), and PHI the home of slot 7 (7 + 16 = 23).
constexpr TeamId ATL = 1, AZ = 2, MIA = 16, NE = 18, PHI = 23;

// The fixture fills the schedule but leaves the player list empty and opens no session. A test
// first adds its players and their stored picks, then calls open, so that the session finds them
// there.
class PicksSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool.players = std::make_unique<PlayerList>();
        for (int week = 1; week <= 17; ++week) {
            pool.schedule.setGamesPerWeek(week, week == ShortWeek ? ShortGames : SlotsPerWeek);
            // The slots past the thirteenth get teams in the short week too, so an empty caption
            // or box there comes from the number of games and not from a game without teams.
            for (int slot = 0; slot < SlotsPerWeek; ++slot) {
                pool.schedule.game(week, slot).setVisitor(TeamId(slot + 1));
                pool.schedule.game(week, slot).setHome(TeamId(slot + 16));
            }
        }
    }
    PlayerRecord& addPlayer(const std::string& name) {
        auto player = std::make_unique<PlayerRecord>(name, true);
        // Taken before the move, which leaves the pointer null. The record stays at its address
        // when its owner changes, so a test can go on reading the stored picks through this
        // reference.
        PlayerRecord& added = *player;
        pool.players->insert(std::move(player));
        return added;
    }
    // The name must be in the list, since the result of find is dereferenced unchecked.
    PlayerRecord& player(const std::string& name) { return *pool.players->find(name); }
    // Opening again replaces the session, so a reference from an earlier call must not be used
    // afterwards.
    PicksSession& open(int week) {
        session = std::make_unique<PicksSession>(pool, port, week);
        return *session;
    }

    Pool pool;
    ScriptedPort port;
    // Declared after the pool and the port it is built with, so it is destroyed before them.
    std::unique_ptr<PicksSession> session;
};

TEST_F(PicksSessionTest, OpensWithNobodySelectedAndTheWeekCurrent) {
    addPlayer("ANN");
    pool.players->insert(makeConsensusPlayer());
    PicksSession& s = open(ShortWeek);
    EXPECT_EQ(pool.CurrentWeek, ShortWeek);
    EXPECT_FALSE(s.playerSelected());
    EXPECT_EQ(s.boxes(), PicksTexts{});
    // The list holds two records; the consensus player is not counted.
    EXPECT_EQ(s.activePlayerCount(), 1);
    EXPECT_EQ(s.games(), ShortGames);
    EXPECT_EQ(s.visitorCaption(2), "BUF");
    EXPECT_EQ(s.homeCaption(12), "STL");
    EXPECT_EQ(s.visitorCaption(13), ""); // past the week's games
}

TEST_F(PicksSessionTest, LoadsTheStoredPicksOfTheWeeksGamesOnly) {
    WeekPicks& stored = addPlayer("ANN").week(ShortWeek);
    stored.picks[0] = MIA;
    stored.picks[1] = NoTeam;
    stored.picks[2] = TieTeam;
    stored.picks[13] = ATL; // beyond the 13 games
    stored.tiebreaker = 0;
    PicksSession& s = open(ShortWeek);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    EXPECT_EQ(s.boxes().picks[0], "MIA");
    EXPECT_EQ(s.boxes().picks[1], "");
    EXPECT_EQ(s.boxes().picks[2], "TIE");
    EXPECT_EQ(s.boxes().picks[13], "");
    EXPECT_EQ(s.boxes().tiebreaker, "0");
    EXPECT_EQ(s.editState(), s.boxes());
    EXPECT_FALSE(pool.PlayersDirty); // choosing from nobody stores nothing

    // Changed behind the session's back, while the box still shows "0". With ANN the one player,
    // next stores that "0" over the -1 and then loads her again. Without the store before the
    // load, the box would come up empty.
    player("ANN").week(ShortWeek).tiebreaker = -1;
    s.nextPlayer(); // wraps round to ANN again, storing her first
    EXPECT_EQ(s.boxes().tiebreaker, "0");
}

TEST_F(PicksSessionTest, ThirteenGameWeekStoresSlotsUpToTwelveAndKeepsTheRest) {
    WeekPicks& stored = addPlayer("ANN").week(ShortWeek);
    stored.picks[13] = PHI;
    stored.picks[14] = NE;
    // Not a value the dialog edits: it has to survive the store, which must write into the
    // existing week record rather than replace it.
    stored.correct = 9;
    PicksSession& s = open(ShortWeek);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.assignDefault();
    s.editTiebreaker("45");
    EXPECT_EQ(stored.picks[0], NoTeam); // the buttons change only the boxes
    const OkOutcome ok = s.confirm();
    EXPECT_TRUE(ok.close);
    for (int slot = 0; slot < ShortGames; ++slot)
        EXPECT_EQ(stored.picks[std::size_t(slot)], TeamId(slot + 1)) << slot;
    EXPECT_EQ(stored.picks[13], PHI);
    EXPECT_EQ(stored.picks[14], NE);
    EXPECT_EQ(stored.correct, 9);
    EXPECT_EQ(stored.tiebreaker, 45);
    EXPECT_TRUE(pool.PlayersDirty);
}

TEST_F(PicksSessionTest, ChoosingAnotherPlayerStoresTheShownOne) {
    addPlayer("ANN");
    // ZED has a pick in slot 0 and ANN gets hers in slot 1. That way a box left over from ANN, or
    // one not loaded for ZED, is noticed.
    addPlayer("ZED").week(1).picks[0] = MIA;
    PicksSession& s = open(1);
    port.expectBeep(); // nothing changes

    EXPECT_FALSE(s.choosePlayer("NOBODY"));
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.pickTeam(homeButtonId(1));
    s.nextPlayer();
    EXPECT_EQ(s.chooser().selectedName(), "ZED");
    // The home of slot 1 is team 1 + 16 = 17, MIN.
    EXPECT_EQ(player("ANN").week(1).picks[1], teamIdExact("MIN"));
    EXPECT_EQ(s.boxes().picks[0], "MIA");
    EXPECT_EQ(s.boxes().picks[1], "");
}

struct WeekMoveCase {
    int from;
    int delta;
    int to;
};

class PicksWeekMove : public PicksSessionTest,
                      public ::testing::WithParamInterface<WeekMoveCase> {};

// The new week has its pick in slot 0 and the old week gets one in slot 1, with tiebreakers 33 and
// 21, so storing into or loading from the wrong week cannot go unnoticed.
TEST_P(PicksWeekMove, StoresIntoTheOldWeekAndLoadsTheNew) {
    const auto [from, delta, to] = GetParam();
    PlayerRecord& ann = addPlayer("ANN");
    ann.week(to).picks[0] = MIA;
    ann.week(to).tiebreaker = 33;
    PicksSession& s = open(from);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.pickTeam(visitorButtonId(1));
    s.editTiebreaker("21");
    s.stepWeek(delta);
    // The pool's week is already the new one after stepWeek, before finishWeekChange. The edits
    // must still land in the old week, so the store cannot go by pool.CurrentWeek.
    EXPECT_EQ(pool.CurrentWeek, to);
    EXPECT_EQ(s.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(s.week(), to);
    EXPECT_EQ(ann.week(from).picks[1], AZ);
    EXPECT_EQ(ann.week(from).tiebreaker, 21);
    EXPECT_EQ(s.boxes().picks[0], "MIA");
    EXPECT_EQ(s.boxes().picks[1], "");
    EXPECT_EQ(s.boxes().tiebreaker, "33");
}

// Both wraps of the 17 weeks, and a plain step from a week of 15 games into the one of 13.
INSTANTIATE_TEST_SUITE_P(Wrapping, PicksWeekMove,
                         ::testing::Values(WeekMoveCase{17, +1, 1}, WeekMoveCase{1, -1, 17},
                                           WeekMoveCase{4, +1, ShortWeek}));

TEST_F(PicksSessionTest, WeekMovesWithoutAPlayerOrBackToTheSameWeekStoreNothing) {
    addPlayer("ANN");
    PicksSession& s = open(3);
    s.stepWeek(+1);
    EXPECT_EQ(s.finishWeekChange(), WeekMove::Moved);
    EXPECT_FALSE(pool.PlayersDirty);

    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.assignDefault();
    // The session is in week 4 by now, so the two steps go 4, 5, 4. What counts is where the
    // arrows stand when finishWeekChange is called: the same week again means no store and no
    // load.
    s.stepWeek(+1);
    s.stepWeek(-1);
    EXPECT_EQ(s.finishWeekChange(), WeekMove::Unchanged);
    EXPECT_FALSE(pool.PlayersDirty);
    EXPECT_EQ(s.boxes().picks[0], "ATL"); // the boxes keep what was shown
}

// A click on button in the given week should put caption into the game's box and return focus, the
// id of the control that is next.
struct TeamButtonCase {
    int week;
    int button;
    const char* caption;
    int focus;
};

class PicksTeamButton : public PicksSessionTest,
                        public ::testing::WithParamInterface<TeamButtonCase> {};

TEST_P(PicksTeamButton, FillsThePickBoxAndMovesTheFocusOn) {
    const TeamButtonCase& c = GetParam();
    addPlayer("ANN");
    PicksSession& s = open(c.week);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    EXPECT_EQ(s.pickTeam(c.button), c.focus);
    // Two ids in a row belong to each game, counted from the first visitor's button. Offsets 2s
    // and 2s + 1 both halve to slot s: the home button of slot 14 has offset 29, and 29 / 2 gives
    // 14.
    EXPECT_EQ(s.boxes().picks[std::size_t((c.button - visitorButtonId(0)) / 2)], c.caption);
    EXPECT_FALSE(pool.PlayersDirty);
}

// The captions follow from the slot rule: WAS is the home of slot 14 (14 + 16 = 30), and STL and
// IND are the home and visitor of slot 12 (28 and 13). Away from the last game the focus stays on
// the side that was clicked.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicksTeamButton,
    ::testing::Values(
        // The visitor of game 3 leads to the visitor of game 4.
        TeamButtonCase{1, visitorButtonId(2), "BUF", visitorButtonId(3)},
        TeamButtonCase{1, homeButtonId(0), "MIA", homeButtonId(1)},
        // The last game's team leads to the tiebreaker, in a short week too.
        TeamButtonCase{1, homeButtonId(14), "WAS", picks_ids::Tiebreaker},
        TeamButtonCase{ShortWeek, homeButtonId(ShortGames - 1), "STL", picks_ids::Tiebreaker},
        TeamButtonCase{ShortWeek, visitorButtonId(ShortGames - 1), "IND", picks_ids::Tiebreaker}));

TEST_F(PicksSessionTest, TeamButtonsAndDefaultBeepWithNobodySelected) {
    addPlayer("ANN");
    PicksSession& s = open(1);
    port.expectBeep();
    EXPECT_EQ(s.pickTeam(visitorButtonId(0)), std::nullopt);
    port.expectBeep();
    s.assignDefault();
    EXPECT_EQ(s.boxes(), PicksTexts{});
    port.expectBeep();
    EXPECT_FALSE(s.confirm().close);
    // Clear does nothing at all: no beep, no question.
    EXPECT_FALSE(s.clearPicks());
}

TEST_F(PicksSessionTest, DefaultPicksEveryVisitorAndEmptiesTheTiebreaker) {
    // A stored tiebreaker, so that the emptied box is the work of assignDefault and not of the
    // load.
    addPlayer("ANN").week(ShortWeek).tiebreaker = 40;
    PicksSession& s = open(ShortWeek);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.assignDefault();
    for (int slot = 0; slot < ShortGames; ++slot)
        EXPECT_EQ(s.boxes().picks[std::size_t(slot)], s.visitorCaption(slot));
    EXPECT_EQ(s.boxes().picks[13], "");
    EXPECT_EQ(s.boxes().tiebreaker, "");
    // The edit state keeps the values as loaded; assignDefault changes the boxes alone.
    EXPECT_EQ(s.editState().tiebreaker, "40");
}

TEST_F(PicksSessionTest, ClearAnsweredNoChangesNothingAndYesThenCancelKeepsTheStoredPicks) {
    WeekPicks& stored = addPlayer("ANN").week(1);
    stored.picks[0] = MIA;
    stored.tiebreaker = 30;
    // A copy, because stored refers to the live record and would otherwise be compared with itself
    // at the end.
    const WeekPicks before = stored;
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    // An edit not yet stored: answering No has to keep this as well as the loaded picks.
    s.pickTeam(visitorButtonId(1));
    const PicksTexts shown = s.boxes();

    port.expectBeep().expectMessage("Clear ANN's picks?", MessageIcon::Question,
                                    MessageButtons::YesNo, Answer::No, Answer::No);
    EXPECT_FALSE(s.clearPicks());
    EXPECT_EQ(s.boxes(), shown);

    port.expectBeep().expectMessage("Clear ANN's picks?", MessageIcon::Question,
                                    MessageButtons::YesNo, Answer::Yes, Answer::No);
    EXPECT_TRUE(s.clearPicks());
    EXPECT_EQ(s.boxes(), PicksTexts{});
    // Unlike assignDefault, clearing empties the loaded values along with the boxes. The player's
    // record is still untouched, which is why Cancel can bring the picks back.
    EXPECT_EQ(s.editState(), PicksTexts{});
    s.finish(); // Cancel
    EXPECT_EQ(stored, before);
    EXPECT_FALSE(pool.PlayersDirty);
}

struct TiebreakerCase {
    const char* typed;
    bool refused;
    // -1 stands for no tiebreaker. A new record starts with it, so in the refused rows it is the
    // untouched value, even where "-1" was typed.
    std::int16_t stored;   // what the player holds afterwards: nothing is stored when refused
    const char* shownThen; // the box after the check
};

class PicksTiebreaker : public PicksSessionTest,
                        public ::testing::WithParamInterface<TiebreakerCase> {};

TEST_P(PicksTiebreaker, IsCheckedBeforeItIsStoredOnOk) {
    const TiebreakerCase& c = GetParam();
    PlayerRecord& ann = addPlayer("ANN");
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    // Must come before the tiebreaker is typed, since it empties that box.
    s.assignDefault();
    s.editTiebreaker(c.typed);
    if (c.refused)
        port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
    const OkOutcome ok = s.confirm();
    EXPECT_EQ(ok.close, !c.refused);
    EXPECT_EQ(ok.refusedBox, c.refused ? picks_ids::Tiebreaker : 0);
    EXPECT_EQ(ann.week(1).tiebreaker, c.stored);
    // A refused tiebreaker holds back the whole store, so the default picks are not written
    // either.
    EXPECT_EQ(ann.week(1).picks[0], c.refused ? NoTeam : ATL);
    EXPECT_EQ(pool.PlayersDirty, !c.refused);
    EXPECT_EQ(s.boxes().tiebreaker, c.shownThen);
}

// Whole numbers from 0 to 99 are stored, and a number outside that range is refused. Text that is
// not a number counts as no tiebreaker: it is accepted, stored as -1 and its box emptied, and "4a"
// is not read as 4. A leading space does no harm, and the box keeps it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicksTiebreaker,
    ::testing::Values(TiebreakerCase{"100", true, -1, "100"}, TiebreakerCase{"-1", true, -1, "-1"},
                      TiebreakerCase{"ab", false, -1, ""}, TiebreakerCase{"4a", false, -1, ""},
                      TiebreakerCase{"", false, -1, ""}, TiebreakerCase{"0", false, 0, "0"},
                      TiebreakerCase{"99", false, 99, "99"}, TiebreakerCase{" 7", false, 7, " 7"}));

TEST_F(PicksSessionTest, LeavingTheTiebreakerChecksItAlone) {
    addPlayer("ANN").week(1).picks[0] = TieTeam;
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.editTiebreaker("150");
    port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
    EXPECT_EQ(s.checkTiebreaker(), picks_ids::Tiebreaker);
    s.editTiebreaker("15");
    EXPECT_EQ(s.checkTiebreaker(), std::nullopt); // the TIE pick is OK's to refuse
    EXPECT_FALSE(pool.PlayersDirty);
}

TEST_F(PicksSessionTest, OkRefusesATiePickWithItsBoxUntilATeamIsPicked) {
    addPlayer("ANN").week(1).picks[3] = TieTeam;
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    port.expectBeep();
    const OkOutcome ok = s.confirm();
    // Unlike a tiebreaker out of range, a refused pick does not hold back the store: the record
    // has already been written when OK returns, as the changed pick below shows.
    EXPECT_FALSE(ok.close);
    EXPECT_EQ(ok.refusedBox, pickBoxId(3));
    EXPECT_EQ(player("ANN").week(1).picks[3], NoTeam); // "TIE" is no team: stored as none
    s.pickTeam(homeButtonId(3));
    // The other games and the tiebreaker are still empty, and OK closes all the same: an empty box
    // is no reason to refuse.
    EXPECT_TRUE(s.confirm().close);
}

TEST_F(PicksSessionTest, CancelDropsOnlyTheShownPlayersEdits) {
    addPlayer("ANN");
    addPlayer("ZED");
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.assignDefault();
    // Moving on stores ANN's default picks, so the Cancel below can drop no more than ZED's.
    s.nextPlayer();
    s.assignDefault();
    s.finish();
    EXPECT_EQ(player("ANN").week(1).picks[0], ATL);
    EXPECT_EQ(player("ZED").week(1).picks[0], NoTeam);
}

TEST_F(PicksSessionTest, ClosingWorksOutTheConsensusOfTheWeekShownThen) {
    addPlayer("ANN").week(2).picks[0] = MIA;
    addPlayer("BOB").week(2).picks[0] = MIA;
    pool.players->insert(makeConsensusPlayer());
    PicksSession& s = open(1);
    s.stepWeek(+1);
    s.finishWeekChange();
    s.finish();
    const PlayerRecord& consensus = player(ConsensusPoolName);
    EXPECT_EQ(consensus.week(2).picks[0], MIA);
    EXPECT_EQ(consensus.week(1).picks[0], NoTeam); // the week left is not worked out
    // No player was chosen or stored here; the changed consensus alone marks the players for
    // saving.
    EXPECT_TRUE(pool.PlayersDirty);

    // Worked out again with nothing changed: nothing to save.
    pool.PlayersDirty = false;
    // This replaces the first session, so s must not be used from here on.
    open(2).finish();
    EXPECT_FALSE(pool.PlayersDirty);
}

TEST_F(PicksSessionTest, ShowAllPicksStoresTheShownPlayerAndWorksOutTheConsensus) {
    addPlayer("ANN");
    pool.players->insert(makeConsensusPlayer());
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    s.pickTeam(homeButtonId(0));
    s.prepareAllPicks();
    EXPECT_EQ(player("ANN").week(1).picks[0], MIA);
    EXPECT_EQ(player(ConsensusPoolName).week(1).picks[0], MIA);
    // Nobody picked the game in slot 1, and the consensus of such a game is a tie. A week not
    // worked out would hold NoTeam there instead.
    EXPECT_EQ(player(ConsensusPoolName).week(1).picks[1], TieTeam);
}

class PicksAutoReadTest : public PicksSessionTest {
protected:
    // ANN's picks file for week 1 in the scratch folder.
    void writeFile(std::array<TeamId, MaxSlotsPerWeek> picks, std::int16_t tiebreaker) {
        PicksFileRecord record;
        record.poolName = "ANN";
        record.week = 1;
        record.picks = picks;
        record.tiebreaker = tiebreaker;
        // A failed ASSERT in a helper ends the helper and not the test, which then runs on without
        // the file.
        ASSERT_TRUE(writePicksFile(
            (folder.path() / picksFileName("ANN", 1, MainPicksExtension)).string(), record));
    }
    varno::testing::ScratchDir folder{"picks-session"};
};

TEST_F(PicksAutoReadTest, AGameTheFileLeavesOutShowsItsLoadedPickAgain) {
    WeekPicks& stored = addPlayer("ANN").week(1);
    stored.picks[0] = MIA;
    stored.picks[1] = teamIdExact("MIN");
    // The slots not listed become 0 and count as games the file leaves out, like slot 0.
    writeFile({NoTeam, AZ}, 12);
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    // Slot 0 now shows ATL over the loaded MIA, and slot 2 shows NE over an empty box. The file
    // has neither game, so reading it undoes both clicks, while its AZ replaces the loaded MIN in
    // slot 1.
    s.pickTeam(visitorButtonId(0));
    s.pickTeam(homeButtonId(2));
    ASSERT_TRUE(s.autoRead(folder.path().string()));
    EXPECT_EQ(s.boxes().picks[0], "MIA");
    EXPECT_EQ(s.boxes().picks[1], "AZ");
    EXPECT_EQ(s.boxes().picks[2], "");
    EXPECT_EQ(s.boxes().tiebreaker, "12");
    EXPECT_EQ(stored.picks[1], teamIdExact("MIN")); // stored only when the player is left
}

TEST_F(PicksAutoReadTest, ATiebreakerOfTheFileOutsideTheRangeIsRefusedOnOk) {
    addPlayer("ANN");
    writeFile({ATL}, 150);
    PicksSession& s = open(1);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    // Reading the file succeeds with 150 in it, as the range is checked when the player is stored
    // and not when the file is read.
    ASSERT_TRUE(s.autoRead(folder.path().string()));
    EXPECT_EQ(s.boxes().tiebreaker, "150");
    port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
    EXPECT_EQ(s.confirm().refusedBox, picks_ids::Tiebreaker);
    EXPECT_EQ(player("ANN").week(1).picks[0], NoTeam);
    s.editTiebreaker("15");
    EXPECT_TRUE(s.confirm().close);
    EXPECT_EQ(player("ANN").week(1).picks[0], ATL);
    EXPECT_EQ(player("ANN").week(1).tiebreaker, 15);
}

// Every way of leaving the shown player stores it, and every store checks the tiebreaker
// first, whether it was typed or read in from a file: a value out of range is told, is
// not stored, and keeps the player and the week on show until it is corrected.
struct LeavingCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* what;
    // Leaves the shown player or week: the box that refused, nothing when it was left.
    std::function<std::optional<int>(PicksSession&)> leave;
};

// The bool tells where the bad tiebreaker comes from: true for the picks file, false for typing.
class PicksLeaving : public PicksAutoReadTest,
                     public ::testing::WithParamInterface<std::tuple<LeavingCase, bool>> {};

TEST_P(PicksLeaving, RefusesATiebreakerOutOfRangeAndStoresNothing) {
    const auto& [leaving, readIn] = GetParam();
    constexpr int Week = 1;
    PlayerRecord& ann = addPlayer("ANN");
    addPlayer("BOB");
    // The stored 40 and MIA differ from the 150 and ATL shown later, so even a partial store would
    // be seen.
    ann.week(Week).tiebreaker = 40;
    ann.week(Week).picks[0] = MIA;
    writeFile({ATL}, 150);
    PicksSession& s = open(Week);
    ASSERT_TRUE(s.choosePlayer("ANN"));
    // Both branches end with ATL in the first box and "150" as the tiebreaker, so the same
    // expectations serve for both.
    if (readIn) {
        ASSERT_TRUE(s.autoRead(folder.path().string()));
    } else {
        s.pickTeam(visitorButtonId(0));
        s.editTiebreaker("150");
    }
    const PicksTexts shown = s.boxes();

    port.expectBeep().expectMessage(InvalidTiebreakerText, MessageIcon::Stop);
    EXPECT_EQ(leaving.leave(s), picks_ids::Tiebreaker);
    EXPECT_TRUE(port.done());
    EXPECT_EQ(s.chooser().selectedName(), "ANN");
    EXPECT_EQ(s.week(), Week);
    // For the two week moves stepWeek has already changed this, to 2 or to 17, so the refusal has
    // to set it back.
    EXPECT_EQ(pool.CurrentWeek, Week);
    EXPECT_EQ(s.boxes(), shown);
    EXPECT_EQ(ann.week(Week).tiebreaker, 40);
    EXPECT_EQ(ann.week(Week).picks[0], MIA);
    EXPECT_FALSE(pool.PlayersDirty);

    // Corrected, the same move stores the player as shown.
    s.editTiebreaker("15");
    EXPECT_EQ(leaving.leave(s), std::nullopt);
    EXPECT_EQ(ann.week(Week).tiebreaker, 15);
    EXPECT_EQ(ann.week(Week).picks[0], ATL);
    EXPECT_TRUE(pool.PlayersDirty);
}

// A move that went through converts to true. The optional is spelled out because nullopt and a
// plain int have no common type for the conditional.
std::optional<int> refusedBox(const PlayerMove& move) {
    return move ? std::nullopt : std::optional<int>(move.refusedBox);
}

// Whatever is not Moved counts as refused, so delta must lead to another week.
std::optional<int> weekLeft(PicksSession& s, int delta) {
    s.stepWeek(delta);
    return s.finishWeekChange() == WeekMove::Moved ? std::nullopt : s.weekMoveRefusedBox();
}

// Six ways of leaving, each typed and read in, make twelve tests. With two players, next and
// previous both lead to BOB, and week_down wraps from 1 to 17.
INSTANTIATE_TEST_SUITE_P(
    Moves, PicksLeaving,
    ::testing::Combine(
        ::testing::Values(
            LeavingCase{"next", [](PicksSession& s) { return refusedBox(s.nextPlayer()); }},
            LeavingCase{"previous", [](PicksSession& s) { return refusedBox(s.previousPlayer()); }},
            LeavingCase{"chooser",
                        [](PicksSession& s) { return refusedBox(s.choosePlayer("BOB")); }},
            LeavingCase{"week_up", [](PicksSession& s) { return weekLeft(s, +1); }},
            LeavingCase{"week_down", [](PicksSession& s) { return weekLeft(s, -1); }},
            LeavingCase{"all_picks", [](PicksSession& s) { return s.prepareAllPicks(); }}),
        ::testing::Bool()),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).what) +
               (std::get<1>(param.param) ? "_read_in" : "_typed");
    });

} // namespace
} // namespace varno::entry
