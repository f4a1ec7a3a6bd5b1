// SPDX-License-Identifier: MIT
#include "roster/roster_listing.h"

#include <gtest/gtest.h>

#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/scripted_port.h"

namespace varno::roster {
namespace {

// These tests check the text lines RosterLines makes of a player list, and that printRoster prints
// those lines. roster() builds a list that starts with the consensus player and adds the given
// name and phone pairs. RosterLines turns it into the four heading lines followed by numbered
// players, so player lines start at index 4. The print test answers the port's print request by
// drawing on a recording device and reads the page back.
PlayerList roster(std::initializer_list<std::pair<const char*, const char*>> players) {
    PlayerList list;
    list.insert(makeConsensusPlayer());
    for (const auto& [name, phone] : players) {
        auto p = std::make_unique<PlayerRecord>(name, true);
        p->setIdentity(std::string("Full ") + name, std::string("Addr ") + name, phone, "fax");
        list.insert(std::move(p));
    }
    return list;
}

const std::vector<std::string> Heading = {
    "                       *** VARNO PLAYER ROSTER ***",
    " ",
    "  Player   Name                      Address/Location          Phone",
    " ",
};

TEST(RosterLines, OnlyTheConsensusPlayerGivesTheHeadingAlone) {
    EXPECT_EQ(RosterLines(roster({})), Heading);
    // 23 leading spaces and the 27 characters of the title make 50.
    EXPECT_EQ(Heading[0].size(), 50u);
}

TEST(RosterLines, NumbersFollowPoolNameOrderWithoutTheConsensusPlayer) {
    // BOB < CONS < DEF < cons: numbering skips CONS only.
    const std::vector<std::string> lines =
        RosterLines(roster({{"DEF", "555-2"}, {"BOB", "555-1"}, {"cons", ""}}));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "  1. BOB   Full BOB                  Addr BOB                  555-1");
    EXPECT_EQ(lines[5], "  2. DEF   Full DEF                  Addr DEF                  555-2");
    // An empty phone: the line ends after the padded address.
    EXPECT_EQ(lines[6], "  3. cons  Full cons                 Addr cons                 ");
}

TEST(RosterLines, OnlyTheRecordNamedExactlyConsIsLeftOut) {
    // A file without the consensus player: "cons" and CONSU are players like any other.
    PlayerList list;
    // The list is filled directly, as roster() would add the consensus player.
    for (const char* name : {"BOB", "CONSU", "cons"})
        list.insert(std::make_unique<PlayerRecord>(name, true));
    const std::vector<std::string> lines = RosterLines(list);
    ASSERT_EQ(lines.size(), 7u);
    // Eleven characters take in the number (5), the pool name padded to five and the space after
    // it, so the padding is checked too.
    EXPECT_EQ(lines[4].substr(0, 11), "  1. BOB   ");
    EXPECT_EQ(lines[5].substr(0, 11), "  2. CONSU ");
    EXPECT_EQ(lines[6].substr(0, 11), "  3. cons  ");
}

TEST(RosterLines, LongFieldsPushTheRestRight) {
    PlayerList list = roster({});
    auto p = std::make_unique<PlayerRecord>("LONG", true);
    p->setIdentity(std::string(30, 'n'), "A", "1", "");
    list.insert(std::move(p));
    // The name column is 25 wide. A name of 30 is not cut, so the address starts five places
    // further right, still padded to its own 25.
    EXPECT_EQ(RosterLines(list).back(),
              "  1. LONG  " + std::string(30, 'n') + " A                         1");
}

TEST(PrintRoster, PrintsTheLinesAsVarnoRoster) {
    const PlayerList list = roster({{"ABC", "1"}});
    testing::ScriptedPort port;
    print::RecordingDevice device;
    port.expectPrint([&](print::Printout& printout) {
        EXPECT_EQ(printout.title(), "VARNO ROSTER");
        EXPECT_EQ(print::preparePrintout(printout, device).pageCount, 1);
        return print::printPages(printout, device, {}) == print::PrintError::None;
    });
    EXPECT_TRUE(printRoster(list, port));
    const auto texts = device.textsOnPage(1);
    // Blank lines are drawn as well: four heading texts and one player.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], Heading[0]);
    EXPECT_EQ(texts[4].substr(0, 10), "  1. ABC  ");
}

} // namespace
} // namespace varno::roster
