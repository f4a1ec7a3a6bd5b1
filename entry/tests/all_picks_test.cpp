// SPDX-License-Identifier: MIT
#include "entry/all_picks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "entry/all_picks_layout.h"
#include "entry/tests/all_picks_fixture.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using namespace all_picks_fixture;
using testing::ScriptedPort;

constexpr Rgb Red = ConsensusLineColour, Blue = GroupLineColour, Green = OddLineColour,
              Black = EvenLineColour;

std::string joined(const Picks& picks) {
    std::string text;
    for (const std::string& pick : picks)
        text += '\t' + pick;
    return text;
}

// The pool names of the lines, top to bottom, space-separated.
std::string order(const AllPicks& picks) {
    std::string names;
    for (int i = 0; i < picks.count(); ++i)
        names += (i ? " " : "") + picks.line(i).poolName;
    return names;
}

std::vector<Rgb> colours(const AllPicks& picks) {
    std::vector<Rgb> all;
    for (int i = 0; i < picks.count(); ++i)
        all.push_back(picks.colour(i));
    return all;
}

Message question(const std::string& text) {
    Message m;
    m.text = text;
    m.caption = "Identical Picks";
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::OkCancel;
    return m;
}

class AllPicksTest : public ::testing::Test {
protected:
    AllPicksTest() { schedulePool(pool); }
    PlayerRecord& add(const std::string& name, const Picks& picks, int tiebreaker = -1) {
        return addPlayer(pool, name, picks, tiebreaker);
    }
    // The consensus record and players A1 .. A<n>, each with picks of his own.
    void addNumberedPlayers(int n) {
        add("CONS", visitorsPicks(), 30);
        for (int i = 1; i <= n; ++i)
            add("A" + std::to_string(i), visitorsBut(i));
    }

    Pool pool;
    ScriptedPort port;
};

// The record named exactly CONS is the consensus line, whatever sorts before it; players
// named cons and CONSU are ordinary lines in byte order. Each line holds the week's 13
// games only, the tiebreaker right-aligned or --* for none.
TEST_F(AllPicksTest, LinesOfAThirteenGameWeek) {
    Picks split = visitorsPicks();
    split[4] = "TIE";
    add("ZED", visitorsBut(3), 0);
    add("cons", homesPicks());
    add("CONS", split, 37);
    add("CONSU", Picks(Games, ""), 7);
    add("ABC", visitorsPicks(), 41);
    const AllPicks picks(pool, Week);
    const std::string expected[] = {
        "CONS" + joined(split) + "\t37",
        "ABC" + joined(visitorsPicks()) + "\t41",
        "CONSU" + joined(Picks(Games, "")) + "\t 7",
        "ZED" + joined(visitorsBut(3)) + "\t 0",
        "cons" + joined(homesPicks()) + "\t--*",
    };
    ASSERT_EQ(picks.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(picks.text(i), expected[i]) << i;
    EXPECT_EQ(colours(picks), (std::vector<Rgb>{Red, Green, Black, Green, Black}));
    EXPECT_EQ(allPicksTitle(Week), "VARNO: Players' Picks for Week 5");
}

// A file without the consensus record: nothing is held on top, and line 0 is a player.
TEST_F(AllPicksTest, WithoutTheConsensusRecordEveryLineIsAPlayer) {
    add("BOB", visitorsPicks());
    add("AL", visitorsPicks());
    AllPicks picks(pool, Week);
    EXPECT_EQ(colours(picks), (std::vector<Rgb>{Black, Green}));
    EXPECT_TRUE(picks.beginDrag(0, port));
    picks.drop(1, port);
    EXPECT_EQ(order(picks), "BOB AL");
    port.expectMessage(question(OneIdenticalPicksText), Answer::Ok);
    picks.checkIdenticalPicks(1, port);
    EXPECT_EQ(order(picks), "AL BOB");
    EXPECT_EQ(colours(picks), (std::vector<Rgb>{Blue, Blue}));
}

struct DragCase {
    const char* what;
    int press, release;
    int beeps;
    const char* order;
};

class AllPicksDrag : public AllPicksTest, public ::testing::WithParamInterface<DragCase> {};

// Lines 0 (CONS) to 8 (A8); the release lands on the line it names.
TEST_P(AllPicksDrag, MovesTheLineOntoTheRowReleasedOn) {
    const DragCase& c = GetParam();
    addNumberedPlayers(8);
    AllPicks picks(pool, Week);
    for (int i = 0; i < c.beeps; ++i)
        port.expectBeep();
    const bool began = picks.beginDrag(c.press, port);
    EXPECT_EQ(began, picks.dragging());
    EXPECT_EQ(picks.dragLine(), began ? c.press : -1);
    picks.drop(c.release, port);
    EXPECT_FALSE(picks.dragging());
    EXPECT_EQ(order(picks), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllPicksDrag,
    ::testing::Values(DragCase{"seventh onto second", 7, 2, 0, "CONS A1 A7 A2 A3 A4 A5 A6 A8"},
                      DragCase{"second onto seventh", 2, 7, 0, "CONS A1 A3 A4 A5 A6 A7 A2 A8"},
                      DragCase{"onto the last line", 3, 8, 0, "CONS A1 A2 A4 A5 A6 A7 A8 A3"},
                      DragCase{"back onto itself", 3, 3, 1, "CONS A1 A2 A3 A4 A5 A6 A7 A8"},
                      DragCase{"below the last line", 3, 9, 1, "CONS A1 A2 A3 A4 A5 A6 A7 A8"},
                      DragCase{"onto the consensus", 3, 0, 0, "CONS A1 A2 A3 A4 A5 A6 A7 A8"},
                      DragCase{"above the window", 3, -1, 0, "CONS A1 A2 A3 A4 A5 A6 A7 A8"},
                      DragCase{"press on the consensus", 0, 2, 1, "CONS A1 A2 A3 A4 A5 A6 A7 A8"},
                      DragCase{"press below the lines", 9, 2, 1, "CONS A1 A2 A3 A4 A5 A6 A7 A8"}),
    [](const ::testing::TestParamInfo<DragCase>& test) {
        std::string name = test.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The tiebreaker is no pick: a player without one counts as identical. The consensus
// player with the same picks is never counted.
TEST_F(AllPicksTest, TwoPlayersIdenticalWhateverTheirTiebreakers) {
    add("CONS", visitorsPicks(), 30);
    add("AAA", visitorsBut(1), 20);
    add("BOB", visitorsPicks(), 41);
    add("DAN", visitorsBut(2), 20);
    add("JIM", visitorsPicks());
    AllPicks picks(pool, Week);
    port.expectMessage(question(OneIdenticalPicksText), Answer::Ok);
    picks.checkIdenticalPicks(4, port);
    EXPECT_EQ(order(picks), "CONS JIM BOB AAA DAN");
    EXPECT_EQ(picks.groupSize(), 1);
    EXPECT_EQ(colours(picks), (std::vector<Rgb>{Red, Blue, Blue, Green, Black}));
    EXPECT_EQ(picks.selected(), 1);
}

class AllPicksGroup : public AllPicksTest {
protected:
    // BBB, DDD, FFF and GGG share the consensus's picks; the others differ.
    AllPicksGroup() {
        add("CONS", visitorsPicks(), 30);
        add("AAA", visitorsBut(1));
        add("BBB", visitorsPicks(), 10);
        add("CCC", visitorsBut(2));
        add("DDD", visitorsPicks(), 20);
        add("EEE", visitorsBut(3));
        add("FFF", visitorsPicks());
        add("GGG", visitorsPicks(), 40);
        add("HHH", visitorsBut(4));
    }
    static constexpr const char* Built = "CONS AAA BBB CCC DDD EEE FFF GGG HHH";
    static std::string threeOthers() { return formatted(3); }
    static std::string formatted(int m) {
        return std::to_string(m) +
               " other Players have same picks.\r\nAll will be placed at the top of the list.";
    }
};

TEST_F(AllPicksGroup, ThreeIdenticalGatherBelowTheConsensusInBlue) {
    AllPicks picks(pool, Week);
    ASSERT_EQ(order(picks), Built);
    port.expectMessage(question(threeOthers()), Answer::Ok);
    picks.checkIdenticalPicks(7, port);
    EXPECT_EQ(order(picks), "CONS GGG BBB DDD FFF AAA CCC EEE HHH");
    EXPECT_EQ(picks.groupSize(), 3);
    EXPECT_EQ(colours(picks),
              (std::vector<Rgb>{Red, Blue, Blue, Blue, Blue, Green, Black, Green, Black}));
}

// Dragged lines take their colour with them: a player dragged into the group's rows is
// not shown as one of the identical players, and the group stays blue where it went.
TEST_F(AllPicksGroup, TheGroupsBlueGoesWithItsLines) {
    AllPicks picks(pool, Week);
    port.expectMessage(question(threeOthers()), Answer::Ok);
    picks.checkIdenticalPicks(7, port);
    picks.beginDrag(6, port);
    picks.drop(1, port);
    EXPECT_EQ(order(picks), "CONS CCC GGG BBB DDD FFF AAA EEE HHH");
    EXPECT_EQ(colours(picks),
              (std::vector<Rgb>{Red, Green, Blue, Blue, Blue, Blue, Black, Green, Black}));
}

// A second check first puts the lines back in their built order and checks the player
// clicked there: AAA, shown on line 5 below the group, alone in his picks. Without a
// group shown, a dragged order is checked as it stands.
TEST_F(AllPicksGroup, ASecondCheckRestoresTheBuiltOrderFirst) {
    AllPicks picks(pool, Week);
    port.expectMessage(question(threeOthers()), Answer::Ok);
    picks.checkIdenticalPicks(7, port);
    ASSERT_EQ(order(picks).substr(0, 24), "CONS GGG BBB DDD FFF AAA");
    port.expectMessage(question(NoIdenticalPicksText), Answer::Cancel);
    picks.checkIdenticalPicks(5, port);
    EXPECT_EQ(order(picks), Built);
    EXPECT_EQ(picks.groupSize(), 0);

    // The group's first line, clicked again, is still that player's check.
    port.expectMessage(question(threeOthers()), Answer::Ok);
    picks.checkIdenticalPicks(7, port);
    port.expectMessage(question(threeOthers()), Answer::Cancel);
    picks.checkIdenticalPicks(1, port);
    EXPECT_EQ(order(picks), Built);

    picks.beginDrag(8, port);
    picks.drop(1, port);
    port.expectMessage(question(NoIdenticalPicksText), Answer::Ok);
    picks.checkIdenticalPicks(1, port);
    EXPECT_EQ(order(picks), "CONS HHH AAA BBB CCC DDD EEE FFF GGG");
    port.expectMessage(question(threeOthers()), Answer::Ok);
    picks.checkIdenticalPicks(8, port);
    EXPECT_EQ(order(picks), "CONS GGG BBB DDD FFF HHH AAA CCC EEE");
}

// Cancel, or OK with nobody identical, leaves every line where it was and no group.
TEST_F(AllPicksGroup, NothingIsGatheredWithoutOkAndIdenticalPlayers) {
    const struct {
        int line;
        Answer answer;
        std::string text;
    } cases[] = {
        {1, Answer::Ok, NoIdenticalPicksText},
        {1, Answer::Cancel, NoIdenticalPicksText},
        {7, Answer::Cancel, threeOthers()},
    };
    for (const auto& c : cases) {
        AllPicks picks(pool, Week);
        port.expectMessage(question(c.text), c.answer);
        picks.checkIdenticalPicks(c.line, port);
        EXPECT_EQ(order(picks), Built) << c.text;
        EXPECT_EQ(picks.groupSize(), 0);
        EXPECT_EQ(colours(picks)[2], Black);
    }
    EXPECT_EQ(identicalPicksQuestion(2), question(formatted(2)));
}

// Off the player lines or during a drag the right button asks nothing.
TEST_F(AllPicksGroup, TheCheckIgnoresTheConsensusLineOutsideLinesAndDrags) {
    AllPicks picks(pool, Week);
    for (int line : {0, -1, picks.count()})
        picks.checkIdenticalPicks(line, port);
    ASSERT_TRUE(picks.beginDrag(2, port));
    picks.checkIdenticalPicks(3, port);
    EXPECT_TRUE(picks.dragging());
    EXPECT_EQ(order(picks), Built);
}

// Resort forgets the group and reads the players as they are now, even from a list that
// replaced the one the window opened with.
TEST_F(AllPicksGroup, ResortRebuildsFromThePlayersListAsItIsNow) {
    AllPicks picks(pool, Week);
    port.expectMessage(question(threeOthers()), Answer::Ok);
    picks.checkIdenticalPicks(7, port);
    auto old = std::move(pool.players);
    schedulePool(pool);
    add("CONS", visitorsPicks(), 30);
    add("NEW", homesPicks(), 3);
    picks.rebuild();
    EXPECT_EQ(order(picks), "CONS NEW");
    EXPECT_EQ(picks.groupSize(), 0);
    EXPECT_EQ(picks.text(1), "NEW" + joined(homesPicks()) + "\t 3");
    pool.players.reset();
    picks.rebuild();
    EXPECT_EQ(picks.count(), 0);
}

// The arrows select among the players, never the consensus line; Ctrl+arrow moves the
// selected line by one and beeps where it would leave the players.
TEST_F(AllPicksTest, KeyboardSelectsAndMovesALine) {
    addNumberedPlayers(3);
    AllPicks picks(pool, Week);
    enum class Do { Step, Move };
    const struct {
        Do action;
        int steps;
        bool beep;
        int selected;
        const char* order;
    } script[] = {
        {Do::Move, 1, true, -1, "CONS A1 A2 A3"}, // nothing selected yet
        {Do::Step, 1, false, 1, "CONS A1 A2 A3"},  {Do::Step, -1, false, 1, "CONS A1 A2 A3"},
        {Do::Move, -1, true, 1, "CONS A1 A2 A3"}, // the consensus stays on top
        {Do::Move, 1, false, 2, "CONS A2 A1 A3"},  {Do::Move, 1, false, 3, "CONS A2 A3 A1"},
        {Do::Move, 1, true, 3, "CONS A2 A3 A1"},   {Do::Step, -10, false, 1, "CONS A2 A3 A1"},
        {Do::Step, 10, false, 3, "CONS A2 A3 A1"},
    };
    for (const auto& s : script) {
        if (s.beep)
            port.expectBeep();
        if (s.action == Do::Step)
            picks.stepSelection(s.steps);
        else
            picks.moveSelectedLine(s.steps, port);
        EXPECT_EQ(picks.selected().value_or(-1), s.selected);
        EXPECT_EQ(order(picks), s.order);
    }
    EXPECT_TRUE(port.done());
}

// An 8-pixel font: a character is 8 pixels wide whatever it is.
AllPicksFont eightPixelFont() {
    return {8, 16, [](std::string_view text) { return int(text.size()) * 8; }};
}

TEST(AllPicksLayout, TabStopsAndPieces) {
    const std::vector<int> stops = allPicksTabStops(8);
    ASSERT_EQ(stops.size(), 18u);
    EXPECT_EQ(stops.front(), 48);
    EXPECT_EQ(stops[1], 80);
    EXPECT_EQ(stops.back(), 74 * 8);
    EXPECT_EQ(allPicksLeftMargin(8), 2);
    const struct {
        const char* text;
        std::vector<int> offsets;
        int width;
    } cases[] = {
        {"CONS\tATL\t\tTIE\t41", {0, 48, 80, 112, 144}, 160},
        {"ABCDEF\tX", {0, 80}, 88}, // a piece ending on a stop goes on to the next
        {"AB", {0}, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allPicksPieceOffsets(c.text, eightPixelFont()), c.offsets) << c.text;
        EXPECT_EQ(allPicksTextWidth(c.text, eightPixelFont()), c.width) << c.text;
    }
}

// As wide as the widest line (a full 15-game line ends 69 characters in) and four
// characters; two rows more than the lines, at most 26.
TEST(AllPicksLayout, WantedSize) {
    const struct {
        int lines;
        int games;
        int width;
        int rows;
    } cases[] = {
        {2, 15, 73 * 8, 4},   {2, 13, 65 * 8, 4},   {23, 15, 73 * 8, 25},
        {24, 15, 73 * 8, 26}, {40, 15, 73 * 8, 26},
    };
    for (const auto& c : cases) {
        Pool pool;
        schedulePool(pool);
        pool.schedule.setGamesPerWeek(Week, c.games);
        addPlayer(pool, "CONS", visitorsPicks(), 30);
        for (int i = 1; i < c.lines; ++i)
            addPlayer(pool, "P" + std::to_string(i), homesPicks(), -1);
        const AllPicksSize size = allPicksWantedSize(AllPicks(pool, Week), eightPixelFont());
        EXPECT_EQ(size.width, c.width) << c.lines << " lines, " << c.games << " games";
        EXPECT_EQ(size.rows, c.rows) << c.lines << " lines";
    }
    EXPECT_EQ(allPicksRowsFitting(26, 300, 16), 18);
    EXPECT_EQ(allPicksRowsFitting(5, 300, 16), 5);
    EXPECT_EQ(allPicksRowsFitting(26, 10, 16), 1);
}

TEST(AllPicksLayout, LineUnderTheMouseAndScrolling) {
    const struct {
        int y, top, line;
    } hits[] = {{0, 0, 0},    {15, 0, 0},   {16, 0, 1}, {-1, 0, -1},
                {-16, 0, -1}, {-17, 0, -2}, {5, 3, 3},  {40, 3, 5}};
    for (const auto& h : hits)
        EXPECT_EQ(allPicksLineAt(h.y, 16, h.top), h.line) << h.y << " from " << h.top;
    EXPECT_EQ(allPicksDraggedTop(5, 2, 16, 50, 30), 28);
    const struct {
        int line, top, shown;
    } scrolls[] = {{3, 0, 0}, {9, 0, 0}, {10, 0, 1}, {2, 5, 2}, {39, 0, 30}};
    for (const auto& s : scrolls)
        EXPECT_EQ(allPicksTopShowing(s.line, s.top, 10, 40), s.shown) << s.line << " " << s.top;
    EXPECT_EQ(allPicksLastTop(40, 26), 14);
    EXPECT_EQ(allPicksLastTop(5, 26), 0);
}

} // namespace
} // namespace varno::entry
