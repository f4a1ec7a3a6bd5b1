// SPDX-License-Identifier: MIT
#include "print/pick_sheet_printout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_record.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/scripted_port.h"

namespace varno::print {
namespace {

// Recording device: C = 30, L = 55; the pick-sheet area runs from 150 to 3075.
constexpr int C = 30;
constexpr int L = 55;
constexpr int Top = 150;
constexpr int Bottom = 3075;
// The line of the first game, 150 + 5 * 55 = 425. Games are two lines apart, so game n stands at
// Y0 + 2 * (n - 1) * L and game 14 at Y0 + 26 * L.
constexpr int Y0 = Top + 5 * L;

// A pool and port ready to print one week from. Tests change sp.pool or dueDate after construction
// and before print, which reads both at the time of the call.
struct PickSheet {
    testing::SheetPool sp;
    testing::ScriptedPort port;

    // Weeks 1..week - 1 with results, the printed week without.
    PickSheet(int week, int games, int players, const League& league = league1995()) : sp(league) {
        // The earlier weeks have 14 games each whatever the printed week has, so the standings
        // have results to count.
        for (int w = 1; w < week; ++w)
            sp.fillWeek(w, 14);
        sp.fillWeek(week, games, false);
        sp.addPlayers(players);
    }

    std::string dueDate = "FRIDAY";

    // The printout exists only during this call; what the tests examine afterwards is the recorded
    // device and the dialog info held by the PrintedSheet.
    testing::PrintedSheet print(int week, bool noStandings = false, std::string message = "") {
        PickSheetPrintout sheet(sp.pool, port, {week, std::move(message), noStandings}, dueDate,
                                "NOON");
        return testing::PrintedSheet(sheet);
    }
};

TEST(PickSheetGameLine, FavouriteInCapitalsUnderdogInSmallLetters) {
    GameRecord game;
    game.setVisitor(league1995().teamIdExact("DAL"));
    game.setHome(league1995().teamIdExact("NYG"));
    const struct {
        // 0 is an even game, a small number favours the visitor by that many points, and 100 is
        // added when the home team is favoured: 103.5 prints "dal", 3 and a half, "NYG". With
        // spreads off the same 103.5 prints "v." and leaves both teams in capitals.
        double spread;
        bool spreadsOn;
        const char* line;
    } cases[] = {
        {0.0, true, " 4\tDAL\teven\tNYG"},     {7.0, true, " 4\tDAL\t7\tnyg"},
        {103.5, true, " 4\tdal\t3\xBD\tNYG"},  {0.5, true, " 4\tDAL\t0\xBD\tnyg"},
        {113.5, true, " 4\tdal\t13\xBD\tNYG"}, {103.5, false, " 4\tDAL\tv.\tNYG"},
    };
    for (const auto& c : cases) {
        game.setSpread(c.spread);
        EXPECT_EQ(pickSheetGameLine(game, 4, c.spreadsOn), c.line) << c.spread;
    }
}

TEST(PickSheetGameLine, TeamsGoByTheirLeaguesAbbreviations) {
    const struct {
        const League* league;
        TeamId visitor;
        TeamId home;
        double spread;
        const char* line;
    } cases[] = {
        {&league1995(), 29, 30, 3.5, "16\tTAB\t3\xBD\twas"},
        {&league1995(), 22, 25, 107.0, "16\toak\t7\tSD"},
        // The NFL's last numbers step over 31, the tie: TEN is 32, WAS 33.
        {&leagueNfl(), 32, 33, 3.5, "16\tTEN\t3\xBD\twas"},
        {&leagueNfl(), 32, 33, 107.0, "16\tten\t7\tWAS"},
        {&leagueNfl(), 19, 18, 0.0, "16\tLV\teven\tLAC"},
        {&leagueNfl(), 30, 17, 113.5, "16\ttb\t13\xBD\tLA"},
    };
    for (const auto& c : cases) {
        // The record is built for the case's league because a team number means something only
        // within one: 30 is WAS in the 1995 league and TB in the NFL.
        GameRecord game(*c.league);
        game.setVisitor(c.visitor);
        game.setHome(c.home);
        game.setSpread(c.spread);
        EXPECT_EQ(pickSheetGameLine(game, 16, true), c.line) << c.line;
    }
}

TEST(DueDateLines, ALongDateGoesOnInTheLinesBelowBrokenBetweenWords) {
    const struct {
        const char* date;
        std::vector<std::string> lines;
    } cases[] = {
        {"FRIDAY", {"PICKS ARE DUE BY FRIDAY"}},
        {"FRIDAY NOV.", {"PICKS ARE DUE BY FRIDAY NOV."}}, // 28 columns: fits exactly
        {"SUNDAY, NOV. 5", {"PICKS ARE DUE BY SUNDAY,", "NOV. 5"}},
        {"WEDNESDAYTHURSDAY", {"PICKS ARE DUE BY", "WEDNESDAYTHURSDAY"}},
        {"THE FRIDAY BEFORE THE GAMES AT THE OFFICE",
         {"PICKS ARE DUE BY THE FRIDAY", "BEFORE THE GAMES AT THE", "OFFICE"}},
        {"SATURDAY NOVEMBER 4TH 1995 BY 11:30 A.M.",
         {"PICKS ARE DUE BY SATURDAY", "NOVEMBER 4TH 1995 BY 11:30", "A.M."}},
        {"SATURDAY,NOVEMBER-4TH-1995-BY-11:30AM",
         {"PICKS ARE DUE BY", "SATURDAY,NOVEMBER-4TH-1995-B", "Y-11:30AM"}},
        {"FRIDAY  6PM", {"PICKS ARE DUE BY FRIDAY  6PM"}}, // fits: kept as typed
    };
    // 28 is the room from column 52 to the right edge, 2400 / 30 - 52. "PICKS ARE DUE BY" takes 16
    // of it, so "SUNDAY," ends at 24 and "NOV." would end at 29 and wraps. Only a word longer than
    // a whole line is cut, after its 28th character.
    for (const auto& c : cases)
        EXPECT_EQ(dueDateLines(c.date, 28), c.lines) << c.date;
}

TEST(PickSheetPrintout, GamesStandDoubleSpacedAtTheirColumns) {
    PickSheet p(3, 14, 5);
    p.sp.pool.config.pointSpreadOn = true;
    p.dueDate = "SUNDAY, NOV. 5";
    const auto printed = p.print(3, true); // no standings: every tabbed text is a game
    EXPECT_EQ(printed.info.pageCount, 1);
    const auto* circle = printed.find(1, "Circle your picks:");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->x, 2 * C);
    EXPECT_EQ(circle->y, Top + 3 * L);
    const auto* heading = printed.find(1, "VISITORS pts  HOME  (favorites in CAPS)");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 26 * C);
    EXPECT_TRUE(heading->font.underline);

    // Counts the games in the order drawn, which also gives the line each one is expected on.
    int seen = 0;
    for (const auto& d : printed.device.drawnOnPage(1)) {
        if (d.op != RecordingDevice::Op::TabbedText)
            continue;
        ++seen;
        EXPECT_EQ(d.x, 23 * C);
        EXPECT_EQ(d.y, Y0 + 2 * (seen - 1) * L) << d.text;
        EXPECT_EQ(d.stops, (std::vector<int>{5 * C, 12 * C, 18 * C}));
        // The stops count from the games' own left edge at column 23, not from the page's, so
        // visitor, spread and home team start at columns 28, 35 and 41.
        EXPECT_EQ(d.tabOrigin, 23 * C);
        // The heading above is underlined; the games must be back in the plain font.
        EXPECT_FALSE(d.font.underline);
    }
    EXPECT_EQ(seen, 14);

    // The labels in the right column share the games' lines: the due date starts beside game 2,
    // the time is beside game 3, "TIEBREAKER:" beside game 6 and "TOTAL POINTS" beside game 7.
    // "MON. NITE:" stands left of game 14, the last, whose teams are named again right above the
    // box.
    const struct {
        const char* text;
        int column;
        int y;
    } placed[] = {
        {"PICKS ARE DUE BY SUNDAY,", 52, Y0 + 2 * L},
        {"NOV. 5", 52, Y0 + 3 * L},
        {"NOON", 52, Y0 + 4 * L},
        {"TIEBREAKER:", 52, Y0 + 10 * L},
        {"TOTAL POINTS", 52, Y0 + 12 * L},
        {"MON. NITE:", 12, Y0 + 26 * L},
        {"SF v. STL", 52, Y0 + 14 * L},
    };
    for (const auto& e : placed) {
        const auto* d = printed.find(1, e.text);
        ASSERT_NE(d, nullptr) << e.text;
        EXPECT_EQ(d->x, e.column * C) << e.text;
        EXPECT_EQ(d->y, e.y) << e.text;
    }
    // The box is a drawn rectangle and not a text, so it is looked for by its exact corners: ten
    // columns wide and five lines high, starting one line below the teams' names.
    bool box = false;
    for (const auto& d : printed.device.drawnOnPage(1))
        box |= d.op == RecordingDevice::Op::Rectangle &&
               d.rect == Rect{52 * C, Y0 + 15 * L, 62 * C, Y0 + 20 * L};
    EXPECT_TRUE(box);
    const auto* name = printed.find(1, "NAME:___________________________");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->box.horizontal, HAlign::Right);
    EXPECT_EQ(name->box.vertical, VAlign::Bottom);
    EXPECT_EQ(name->rect.right, 2400);
    // The name line sits at the bottom of its rectangle, two lines above the page's end, which is
    // why other page 1 texts are held to Bottom - 3 * L.
    EXPECT_EQ(name->rect.bottom, Bottom - 2 * L);
}

// A full week of each league (15 games in 1995, 16 in the NFL) and a bye week of 13:
// every game on its line, the last one named beside the box, the double rule below the
// last game and last week's standings between it and the name line.
TEST(PickSheetPrintout, EveryGameOfTheLeaguesWeekStandsOnItsLineAboveTheStandings) {
    const struct {
        const League* league;
        int games;
        const char* lastLine;
        const char* mondayLine;
        // The rule follows the last game: game 15 is at Y0 + 28 * L and game 16 at Y0 + 30 * L,
        // each with the rule one line below, while game 13 at Y0 + 24 * L has it two below.
        int rule;
    } cases[] = {
        {&league1995(), 15, "15\tTAB\tv.\tWAS", "TAB v. WAS", Y0 + 29 * L},
        {&leagueNfl(), 16, "16\tTEN\tv.\tWAS", "TEN v. WAS", Y0 + 31 * L},
        {&leagueNfl(), 13, "13\tNYJ\tv.\tPHI", "NYJ v. PHI", Y0 + 26 * L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.league->name << ", " << c.games << " games");
        PickSheet p(5, c.games, 20, *c.league);
        // An NFL game is called a Monday game only when it is known to be one.
        p.sp.pool.schedule.game(5, c.games - 1).setKickoff({20251006, 2015});
        const auto printed = p.print(5);
        EXPECT_EQ(printed.info.pageCount, 1);
        std::vector<const RecordingDevice::Drawn*> games;
        // Standings rows are tabbed texts as well; only the games start at column 23, so the
        // column tells the two apart here and in the loop at the end.
        for (const auto& d : printed.device.drawn())
            if (d.op == RecordingDevice::Op::TabbedText && d.x == 23 * C)
                games.push_back(&d);
        ASSERT_EQ(int(games.size()), c.games);
        EXPECT_EQ(games.back()->text, c.lastLine);
        EXPECT_EQ(games.back()->y, Y0 + 2 * (c.games - 1) * L);
        const auto* monday = printed.find(1, "MON. NITE:");
        ASSERT_NE(monday, nullptr);
        EXPECT_EQ(monday->y, games.back()->y);
        const auto* named = printed.find(1, c.mondayLine);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->y, Y0 + 14 * L);

        // Each rule begins with a move, so the recorded moves give the rules' heights. The two
        // strokes of the double rule are 4 pixels apart.
        std::vector<int> rules;
        for (const auto& d : printed.device.drawnOnPage(1))
            if (d.op == RecordingDevice::Op::MoveTo)
                rules.push_back(d.y);
        EXPECT_EQ(rules, (std::vector<int>{c.rule, c.rule + 4}));
        const auto* title = printed.find(1, "POOL STANDINGS FOR WEEK NO. 4");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->rect.top, c.rule + L);
        EXPECT_EQ(printed.startingWith(1, "Consensus Last week: ").size(), 1u);
        for (const auto& d : printed.device.drawn())
            if (d.op == RecordingDevice::Op::TabbedText && d.x != 23 * C) {
                EXPECT_GT(d.y, c.rule) << d.text;
                // A text's y is its top, so L is added to check that the whole line ends above the
                // name line.
                EXPECT_LE(d.y + L, Bottom - 3 * L) << d.text;
            }
    }
}

// The label beside the week's last game of an NFL pool: a game known to kick off on a
// Monday is "MON. NITE:"; one on another day, or of a day not known, is "LAST GAME:", as
// every other text about the tiebreaker game says (a 1995 sheet always says "MON. NITE:").
TEST(PickSheetPrintout, TheLastGameIsLabelledByTheDayItKicksOff) {
    const struct {
        std::int32_t date;
        const char* label;
    } cases[] = {
        {20251229, "MON. NITE:"}, // week 17's Monday
        {20260104, "LAST GAME:"}, // week 18's Sunday
        {20260103, "LAST GAME:"}, // a Saturday
        {0, "LAST GAME:"},        // not known: never called a Monday game
    };
    for (const auto& c : cases) {
        PickSheet p(2, 16, 3, leagueNfl());
        // Index 15 is the sixteenth and last game. The time is the same in each case, so the date
        // alone decides the label.
        p.sp.pool.schedule.game(2, 15).setKickoff({c.date, 1630});
        const auto printed = p.print(2);
        const auto* label = printed.find(1, c.label);
        ASSERT_NE(label, nullptr) << c.date;
        EXPECT_EQ(label->x, 12 * C);
        EXPECT_EQ(label->y, Y0 + 30 * L);
        // Exactly one of the two labels may appear, so the other one must be absent.
        EXPECT_FALSE(
            printed.hasText(1, std::string(c.label) == "MON. NITE:" ? "LAST GAME:" : "MON. NITE:"));
    }
}

TEST(PickSheetPrintout, ALongDueDateTakesTheFreeLinesBelowAndTheTimeFollowsIt) {
    using Lines = std::vector<std::pair<int, std::string>>; // y and text in column 52
    // The time keeps to Y0 + 4 * L while the date needs one or two lines, and moves down to Y0 + 5
    // * L only when a third line of the date takes its place.
    const struct {
        const char* date;
        Lines lines; // from game 2's line down to the line above "TIEBREAKER:"
    } cases[] = {
        {"FRIDAY", {{Y0 + 2 * L, "PICKS ARE DUE BY FRIDAY"}, {Y0 + 4 * L, "NOON"}}},
        {"SUNDAY, NOV. 5",
         {{Y0 + 2 * L, "PICKS ARE DUE BY SUNDAY,"}, {Y0 + 3 * L, "NOV. 5"}, {Y0 + 4 * L, "NOON"}}},
        // The forty characters the dialog takes fill game 3's line too: the time follows.
        {"SATURDAY NOVEMBER 4TH 1995 BY 11:30 A.M.",
         {{Y0 + 2 * L, "PICKS ARE DUE BY SATURDAY"},
          {Y0 + 3 * L, "NOVEMBER 4TH 1995 BY 11:30"},
          {Y0 + 4 * L, "A.M."},
          {Y0 + 5 * L, "NOON"}}},
    };
    for (const auto& c : cases) {
        PickSheet p(3, 14, 5);
        p.dueDate = c.date;
        const auto printed = p.print(3);
        Lines right;
        // Column 52 also holds the tiebreaker labels; the limit on y leaves those from
        // "TIEBREAKER:" down out of the comparison.
        for (const auto& d : printed.device.drawnOnPage(1))
            if (d.op == RecordingDevice::Op::Text && d.x == 52 * C && d.y < Y0 + 10 * L)
                right.emplace_back(d.y, d.text);
        // Pairs sort by y first, so the comparison runs down the page whatever order the texts
        // were drawn in.
        std::sort(right.begin(), right.end());
        EXPECT_EQ(right, c.lines) << c.date;
    }
}

TEST(PickSheetPrintout, DoubleRuleIsOneLineBelowALongWeekAndTwoBelowAShortOne) {
    // The last games of these weeks stand at Y0 plus 28, 26, 24 and 10 lines. The rule is one line
    // below for 15 and 14 games and two below for 13 and 6.
    const struct {
        int games;
        int rule;
    } cases[] = {{15, Y0 + 29 * L}, {14, Y0 + 27 * L}, {13, Y0 + 26 * L}, {6, Y0 + 12 * L}};
    for (const auto& c : cases) {
        // Week 1 has no week before it to show standings for, so the room below the rule holds the
        // welcome line checked further down.
        PickSheet p(1, c.games, 3);
        const auto printed = p.print(1);
        std::vector<int> rules;
        for (const auto& d : printed.device.drawnOnPage(1))
            if (d.op == RecordingDevice::Op::MoveTo) {
                EXPECT_EQ(d.x, 2 * C);
                rules.push_back(d.y);
            }
        EXPECT_EQ(rules, (std::vector<int>{c.rule, c.rule + 4})) << c.games << " games";
        // The welcome line is centred in the area below the rule.
        const auto* welcome = printed.find(1, "<< WELCOME TO THE POOL! >>");
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->rect, (Rect{2 * C, c.rule + L, 2400, Bottom}));
        EXPECT_EQ(welcome->box.vertical, VAlign::Center);
    }
}

TEST(PickSheetPrintout, ShortWeeksDropTheRightColumnLabelsTheyHaveNoLineFor) {
    // A label needs a game on its line: seven games reach Y0 + 12 * L and keep both, six end at Y0
    // + 10 * L and lose "TOTAL POINTS", and five end at Y0 + 8 * L and lose "TIEBREAKER:" too.
    // "MON. NITE:" goes with the last game, so only a week without games drops it.
    const struct {
        int games;
        bool tiebreaker;
        bool totalPoints;
        bool monday;
    } cases[] = {{7, true, true, true},
                 {6, true, false, true},
                 {5, false, false, true},
                 {0, false, false, false}};
    for (const auto& c : cases) {
        PickSheet p(2, c.games, 3);
        const auto printed = p.print(2);
        EXPECT_EQ(printed.hasText(1, "TIEBREAKER:"), c.tiebreaker) << c.games;
        EXPECT_EQ(printed.hasText(1, "TOTAL POINTS"), c.totalPoints) << c.games;
        EXPECT_EQ(printed.hasText(1, "MON. NITE:"), c.monday) << c.games;
        // Without games there is no last game, and c.games - 1 would be -1.
        if (c.games > 0) {
            const GameRecord& monday = p.sp.pool.schedule.game(2, c.games - 1);
            EXPECT_TRUE(printed.hasText(1, std::string(league1995().teamText(monday.visitor())) +
                                               " v. " +
                                               std::string(league1995().teamText(monday.home()))));
        }
        // The standings block keeps clear of the tiebreaker box.
        const auto* title = printed.find(1, "POOL STANDINGS FOR WEEK NO. 1");
        ASSERT_NE(title, nullptr) << c.games;
        // Six games put the rule at Y0 + 12 * L, and a title one line below it would stand beside
        // the box, which ends at Y0 + 20 * L. The title has to wait for the line after that.
        EXPECT_GE(title->rect.top, Y0 + 21 * L) << c.games;
    }
}

TEST(PickSheetPrintout, LowerAreaWelcomesAnnouncesOrHoldsLastWeeksStandings) {
    // With nine games, 44 players still fit on page 1 and 45 send the whole block to page 2,
    // announced on page 1. With fifteen games the same 44 start on page 1 and run over, so nothing
    // is announced. In week 1, or with the standings ticked off, the sheet stays at one page
    // however large the pool is.
    const struct {
        int week;
        int games;
        int players; // records = players + the consensus player
        bool noStandings;
        int pages;
        bool welcome;
        bool announced;
        bool blockOnPageOne;
    } cases[] = {
        {1, 9, 10, false, 1, true, false, false},  {1, 9, 80, false, 1, true, false, false},
        {1, 9, 80, true, 1, true, false, false},   {2, 9, 44, false, 1, false, false, true},
        {2, 9, 45, false, 2, false, true, false},  {2, 9, 45, true, 1, false, false, false},
        {2, 15, 44, false, 2, false, false, true}, // the block continues on page 2
        {2, 9, 20, false, 1, false, false, true},  {4, 9, 149, false, 3, false, true, false},
    };
    for (const auto& c : cases) {
        PickSheet p(c.week, c.games, c.players);
        const auto printed = p.print(c.week, c.noStandings);
        SCOPED_TRACE(::testing::Message()
                     << "week " << c.week << " of " << c.games << ", " << c.players << " players"
                     << (c.noStandings ? ", ticked" : ""));
        EXPECT_EQ(printed.info.pageCount, c.pages);
        EXPECT_EQ(printed.device.pagesBegun(), c.pages);
        EXPECT_EQ(printed.hasText(1, "<< WELCOME TO THE POOL! >>"), c.welcome);
        EXPECT_EQ(printed.hasText(1, "<< POOL STANDINGS ON PAGE 2 >>"), c.announced);
        const std::string title = "POOL STANDINGS FOR WEEK NO. " + std::to_string(c.week - 1);
        EXPECT_EQ(printed.hasText(1, title), c.blockOnPageOne);
        EXPECT_TRUE(printed.hasText(1, "NAME:___________________________"));
        // Every further page repeats both the banner with its own number and the standings title,
        // including pages on which the block merely continues.
        for (int page = 2; page <= c.pages; ++page) {
            EXPECT_TRUE(printed.hasText(page, "<< THIS WEEK'S GAMES -- Page " +
                                                  std::to_string(page) + " >>"));
            EXPECT_TRUE(printed.hasText(page, title));
        }
        // Nothing is drawn below the page rectangle, nor over the name line on page 1.
        for (const auto& d : printed.device.drawn()) {
            if (d.op == RecordingDevice::Op::TabbedText || d.op == RecordingDevice::Op::Text) {
                // Only page 1 has a name line to keep free, so later pages may be filled down to
                // Bottom.
                EXPECT_LE(d.y + L, d.page == 1 ? Bottom - 3 * L : Bottom) << d.text;
            }
        }
    }
}

TEST(PickSheetPrintout, LargePoolsStandingsStartOnPageTwoBelowItsBanner) {
    // 60 players are more than page 1 takes, so the whole block moves to page 2.
    PickSheet p(5, 14, 60);
    const auto printed = p.print(5, false, "Pay up!");
    ASSERT_EQ(printed.info.pageCount, 2);
    const auto* title = printed.find(2, "POOL STANDINGS FOR WEEK NO. 4");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.top, Top + 4 * L);
    // The consensus line belongs to the block and must appear once; the message belongs to page 1
    // alone.
    const auto consensus = printed.startingWith(2, "Consensus Last week: ");
    EXPECT_EQ(consensus.size(), 1u);
    EXPECT_TRUE(printed.hasText(1, "Pay up!"));
    EXPECT_FALSE(printed.hasText(2, "Pay up!"));
}

TEST(PickSheetPrintout, SpreadsOffPrintEveryGameWithVAndThePlainHeading) {
    PickSheet p(2, 4, 3);
    // A spread is stored although spreads are not switched on. If it were used, the first game
    // would print "atl" and 3 and a half points instead of "ATL" and "v.".
    p.sp.pool.schedule.game(2, 0).setSpread(103.5);
    const auto printed = p.print(2);
    EXPECT_TRUE(printed.hasText(1, "VISITORS v.   HOME"));
    EXPECT_TRUE(printed.hasText(1, " 1\tATL\tv.\tAZ"));
    EXPECT_TRUE(printed.hasText(1, " 4\tCLE\tv.\tDAL"));
}

} // namespace
} // namespace varno::print
