// SPDX-License-Identifier: MIT
#include "picks/pick_entry.h"

#include <gtest/gtest.h>

#include "picks/companion_texts.h"
#include "picks/tests/season_1995.h"
#include "testing/scripted_port.h"

namespace varno::picks {
namespace {

using testing::ScriptedPort;

// These tests check what lies behind the picks dialog without opening a window: which side buttons
// a week shows, what pressing OK accepts, and what the dialog starts with. A test typically fills
// a PickForm through homesPicked, queues the expected beep, message and answer on the
// ScriptedPort, and then calls checkPicks. The outcome is read from the returned end and focus
// control and from the fixture's picks, which are expected to change only when the end is Ok. The
// script has to be queued before the call, because its answer decides the outcome.
Message gameQuestion(int game) {
    return companionBox("No winner picked for game " + std::to_string(game) + ". Pick it?",
                        MessageIcon::Question, MessageButtons::YesNoCancel);
}

// Every game of the week picked, home teams, except those listed.
PickForm homesPicked(const CompanionWeek& week, std::initializer_list<int> unpickedGames = {}) {
    // The tiebreaker is text, as typed into the dialog; the tests read it back from the record as
    // the number 41.
    PickForm form{"BOB", "41", {}};
    for (int slot = 0; slot < week.games; ++slot)
        form.sides[std::size_t(slot)] = Side::Home;
    // Games count from 1 and slots from 0, so game 3 clears sides[2]. This has to follow the loop
    // above, which would otherwise set the side to Home again.
    for (int game : unpickedGames)
        form.sides[std::size_t(game - 1)] = Side::None;
    return form;
}

// GoogleTest builds a new fixture for each test, so neither the script nor the picks pass from one
// test to another. Within a test they do persist, which is why the looped cases reset picks.
class PickEntry : public ::testing::Test {
protected:
    const CompanionSchedule schedule = varno::testing::companion1995();
    ScriptedPort port;
    std::optional<PicksFileRecord> picks;
};

TEST_F(PickEntry, AShortWeekShowsAndChecksOnlyItsGamesAndALongOneAllFifteen) {
    const CompanionWeek week4 = weekOf(schedule, 4);
    // Week 4 has 12 games, so slots 0 to 11 show both buttons and slots 12 to 14 show neither.
    for (int slot = 0; slot < CompanionSlots; ++slot) {
        EXPECT_EQ(showsButton(week4, slot, Side::Visitor), slot < 12) << slot;
        EXPECT_EQ(showsButton(week4, slot, Side::Home), slot < 12) << slot;
    }
    PickForm form = homesPicked(week4);
    // Whatever stands on the hidden slots is not looked at.
    form.sides[13] = Side::Visitor;
    // Nothing is scripted on the port, because all twelve games have a side and there is nothing
    // to ask. picks is still empty here, so Ok must also create the record.
    EXPECT_EQ(checkPicks(form, week4, picks, port).end, PickCheck::End::Ok);
    ASSERT_TRUE(picks);
    EXPECT_EQ(picks->week, 4);
    EXPECT_EQ(picks->tiebreaker, 41);
    // Slots 12 to 14 must hold 0. Slot 13 matters most: the form had Visitor there, and it must
    // not reach the record.
    for (int slot = 0; slot < CompanionSlots; ++slot)
        EXPECT_EQ(picks->picks[std::size_t(slot)], slot < 12 ? week4.homes[std::size_t(slot)] : 0)
            << slot;

    // Week 1 afterwards: game 15 is asked about too.
    const CompanionWeek week1 = weekOf(schedule, 1);
    EXPECT_TRUE(showsButton(week1, 14, Side::Visitor));
    // picks still holds week 4's record, so this call also shows that an old record is fully
    // replaced: slot 13 goes from 0 to week 1's home team.
    port.expectBeep().expectMessage(gameQuestion(15), Answer::No);
    EXPECT_EQ(checkPicks(homesPicked(week1, {15}), week1, picks, port).end, PickCheck::End::Ok);
    EXPECT_EQ(picks->week, 1);
    EXPECT_EQ(picks->picks[13], week1.homes[13]);
    EXPECT_EQ(picks->picks[14], NoTeam);
}

TEST_F(PickEntry, AGameLeftOpenIsAskedAbout) {
    const CompanionWeek week = weekOf(schedule, 1);
    PicksFileRecord before;
    before.poolName = "OLD";
    before.week = 1;
    before.tiebreaker = 7;
    // The form picks home teams, so a visitor in slot 3 tells an untouched record from an
    // overwritten one.
    before.picks[3] = week.visitors[3];
    struct Case {
        Answer answer;
        PickCheck::End end;
        int focus;
    };
    // Only Yes sends the user back, so only that case names a control: game 3 is slot 2, hence
    // visitorButton(2). The other two close the dialog and leave the focus at 0.
    const Case cases[] = {
        {Answer::No, PickCheck::End::Ok, 0},
        {Answer::Yes, PickCheck::End::Stay, pick_dlg::visitorButton(2)},
        {Answer::Cancel, PickCheck::End::Cancelled, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // The No case overwrites picks with BOB's record, so each pass must start again from the
        // old one.
        picks = before;
        port.expectBeep().expectMessage(gameQuestion(3), c.answer);
        const PickCheck check = checkPicks(homesPicked(week, {3}), week, picks, port);
        EXPECT_EQ(check.end, c.end);
        EXPECT_EQ(check.focusId, c.focus);
        ASSERT_TRUE(picks);
        if (c.end == PickCheck::End::Ok) {
            // No: game 3 goes without a pick and the games after it are still taken.
            EXPECT_EQ(picks->poolName, "BOB");
            EXPECT_EQ(picks->picks[1], week.homes[1]);
            EXPECT_EQ(picks->picks[2], NoTeam);
            EXPECT_EQ(picks->picks[3], week.homes[3]);
        } else {
            // Sent back or cancelled: the picks the dialog opened with, untouched.
            EXPECT_EQ(picks->poolName, "OLD");
            EXPECT_EQ(picks->tiebreaker, 7);
            EXPECT_EQ(picks->picks, before.picks);
        }
        EXPECT_TRUE(port.done());
    }
}

TEST_F(PickEntry, ThePoolNameAndTheTiebreakerAreCheckedFirst) {
    const CompanionWeek week = weekOf(schedule, 2);
    PicksFileRecord before;
    before.poolName = "OLD";
    before.week = 2;
    before.tiebreaker = 7;
    before.picks[0] = 5;
    const Message noName = companionBox("You must enter your Pool name!", MessageIcon::Information,
                                        MessageButtons::OkCancel);
    const Message unsafe = companionBox(UnsafePoolNameText, MessageIcon::Stop, MessageButtons::Ok);
    const Message badTiebreaker =
        companionBox("You forgot to enter a tiebreaker or\r\nyour entry is invalid. Try again?",
                     MessageIcon::Question, MessageButtons::YesNo);
    struct Case {
        const char* what;
        const char* name;
        const char* tiebreaker;
        Message told;
        Answer answer;
        PickCheck::End end;
        int focus;
    };
    // The same answer does not mean the same thing in each box: Cancel gives up at a missing name,
    // No gives up at a bad tiebreaker, while the unsafe-name box offers only OK and so leads back
    // to the name. An empty, a negative and a partly numeric tiebreaker all get the same message.
    const Case cases[] = {
        {"no name, OK", "", "41", noName, Answer::Ok, PickCheck::End::Stay, pick_dlg::PoolName},
        {"no name, Cancel", "", "41", noName, Answer::Cancel, PickCheck::End::Cancelled, 0},
        {"slash", "A/B", "41", unsafe, Answer::Ok, PickCheck::End::Stay, pick_dlg::PoolName},
        {"backslash", "A\\B", "41", unsafe, Answer::Ok, PickCheck::End::Stay, pick_dlg::PoolName},
        {"dot", ".", "41", unsafe, Answer::Ok, PickCheck::End::Stay, pick_dlg::PoolName},
        {"dot dot", "..", "41", unsafe, Answer::Ok, PickCheck::End::Stay, pick_dlg::PoolName},
        {"control", "A\tB", "41", unsafe, Answer::Ok, PickCheck::End::Stay, pick_dlg::PoolName},
        {"no tiebreaker, Yes", "BOB", "", badTiebreaker, Answer::Yes, PickCheck::End::Stay,
         pick_dlg::Tiebreaker},
        {"negative, No", "BOB", "-1", badTiebreaker, Answer::No, PickCheck::End::Cancelled, 0},
        {"letters, No", "BOB", "4x", badTiebreaker, Answer::No, PickCheck::End::Cancelled, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        picks = before;
        port.expectBeep().expectMessage(c.told, c.answer);
        // All games have a side, so no question about an open game can mix with the one message
        // scripted for the case.
        PickForm form = homesPicked(week);
        form.poolName = c.name;
        form.tiebreaker = c.tiebreaker;
        const PickCheck check = checkPicks(form, week, picks, port);
        EXPECT_EQ(check.end, c.end);
        EXPECT_EQ(check.focusId, c.focus);
        // Whatever was answered, the picks the dialog opened with are kept whole.
        ASSERT_TRUE(picks);
        EXPECT_EQ(picks->poolName, "OLD");
        EXPECT_EQ(picks->tiebreaker, 7);
        EXPECT_EQ(picks->picks, before.picks);
        EXPECT_TRUE(port.done());
    }
}

TEST_F(PickEntry, TheNameIsKeptInCapitalsOfTheSameLength) {
    const CompanionWeek week = weekOf(schedule, 2);
    PickForm form = homesPicked(week);
    // é, ß, ÿ and µ in Windows-1252: ß and µ have no capital there, ÿ's is 0x9F.
    form.poolName = "b\xE9\xDF\xFF\xB5";
    ASSERT_EQ(checkPicks(form, week, picks, port).end, PickCheck::End::Ok);
    // Five bytes go in and five come out. Subtracting 0x20 turns E9 into C9 but would turn FF into
    // DF, which is ß, so ÿ needs its own mapping to 9F. Writing ß as SS would make the name
    // longer.
    EXPECT_EQ(picks->poolName, "B\xC9\xDF\x9F\xB5");
}

TEST_F(PickEntry, TheDialogOpensFromThePicksInMemory) {
    const CompanionWeek week = weekOf(schedule, 1);
    // Without a record the tiebreaker field opens blank, not with a zero.
    EXPECT_EQ(openingForm(std::nullopt, week).poolName, "");
    EXPECT_EQ(openingForm(std::nullopt, week).tiebreaker, "");

    PicksFileRecord record;
    record.poolName = "BOB";
    record.tiebreaker = 38;
    record.picks[0] = week.visitors[0]; // CIN at IND: CIN
    record.picks[9] = week.homes[9];    // NYJ at MIA: MIA
    // A stored team counts only if it plays in that slot's game. Miami plays in slot 9, so its
    // number in slot 3 matches neither side and the game opens unpicked, just as 200 does in slot
    // 4.
    record.picks[3] = week.homes[9];    // a team of another game
    record.picks[4] = 200;              // no team at all
    const PickForm form = openingForm(record, week);
    EXPECT_EQ(form.poolName, "BOB");
    EXPECT_EQ(form.tiebreaker, "38");
    for (int slot = 0; slot < CompanionSlots; ++slot) {
        const Side expected = slot == 0 ? Side::Visitor : slot == 9 ? Side::Home : Side::None;
        EXPECT_EQ(form.sides[std::size_t(slot)], expected) << slot;
    }
}

} // namespace
} // namespace varno::picks
