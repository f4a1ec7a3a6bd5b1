// SPDX-License-Identifier: MIT
#include "roster/roster_printout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/format_text.h"
#include "print/print_job.h"
#include "print/recording_device.h"

namespace varno::roster {
namespace {

// On the recording device text may run from half an inch in (150) to half an inch before
// the right edge of its 2400-pixel printable width.
constexpr int Left = 150;
constexpr int Right = 2250;

struct Identity {
    std::string poolName;
    std::string fullName;
    std::string address;
    std::string phone;
};

// Builds the list the listing is made from. The consensus player is in it but gets no line, so the
// first player given is number 1 if his pool name sorts first. The fax number is the same for
// everyone and appears in no expected line.
PlayerList rosterOf(const std::vector<Identity>& players) {
    PlayerList list;
    list.insert(makeConsensusPlayer());
    for (const Identity& id : players) {
        auto p = std::make_unique<PlayerRecord>(id.poolName, true);
        p->setIdentity(id.fullName, id.address, id.phone, "555-0199");
        list.insert(std::move(p));
    }
    return list;
}

// One drawn text reduced to what the wrap cases compare. The vertical position is left out because
// it is checked separately against the line height.
struct Placed {
    int x = 0;
    std::string text;
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to show a Placed readably when a comparison
// fails.
void PrintTo(const Placed& placed, std::ostream* os) {
    *os << "{" << placed.x << ", \"" << placed.text << "\"}";
}

// Every line printed, page after page.
std::vector<print::RecordingDevice::Drawn> printAll(const RosterListing& listing,
                                                    print::RecordingDevice& device,
                                                    int* pagesOffered = nullptr) {
    RosterPrintout printout(listing);
    // The printout is prepared first, as that is what gives the page count. The count must then
    // match the pages really begun.
    const int offered = print::preparePrintout(printout, device).pageCount;
    if (pagesOffered != nullptr)
        *pagesOffered = offered;
    EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
    EXPECT_EQ(device.pagesBegun(), offered);
    return device.drawn();
}

// A line broken between words loses the space at the break, and continued lines drop column
// padding. Comparing without spaces leaves only the characters that must survive.
std::string withoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Nothing runs past the right margin or below the bottom, and no character of the
// listing is lost on the way.
void expectWithinThePaper(const RosterListing& listing,
                          const std::vector<print::RecordingDevice::Drawn>& drawn,
                          const print::RecordingDevice& device) {
    const int lineHeight =
        device.defaultFontMetrics.height + device.defaultFontMetrics.externalLeading;
    std::string printed;
    for (const auto& d : drawn) {
        EXPECT_GE(d.x, Left) << d.text;
        EXPECT_LE(d.x + device.textWidth(d.text), Right) << d.text;
        EXPECT_LE(d.y + lineHeight, device.printableSize().height) << d.text;
        printed += d.text;
    }
    std::string listed;
    for (const std::string& line : listing.lines)
        listed += line;
    // The texts are joined in drawing order, so this also fails when pieces are printed twice or
    // out of order, not only when one is lost.
    EXPECT_EQ(withoutSpaces(printed), withoutSpaces(listed));
}

struct WrapCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    int charWidth; // of the printer's default font
    Identity player;
    std::vector<Placed> printed; // the player's line as printed
};

class RosterLineWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(RosterLineWrap, ContinuesUnderItsColumns) {
    const WrapCase& c = GetParam();
    print::RecordingDevice device;
    // The other measures follow the character width by whole-number division: a width of 25 gives
    // 40, 10, 25 and 31, a width of 50 gives 80, 10, 50 and 62.
    device.defaultFontMetrics = {c.charWidth * 8 / 5, 10, c.charWidth, c.charWidth * 5 / 4};
    const RosterListing listing = rosterListing(rosterOf({c.player}));
    const auto drawn = printAll(listing, device);

    // The heading is skipped by looking for the player's number, since the heading takes more
    // lines in a large font than in a small one.
    const auto first = std::find_if(drawn.begin(), drawn.end(),
                                    [](const auto& d) { return d.text.starts_with("  1. "); });
    // Stops the test here when no player line was drawn, instead of comparing an empty list.
    ASSERT_NE(first, drawn.end());
    std::vector<Placed> printed;
    for (auto it = first; it != drawn.end(); ++it)
        printed.push_back({it->x, it->text});
    EXPECT_EQ(printed, c.printed);
    // A line and its continuations stand one below the other.
    const int lineHeight =
        device.defaultFontMetrics.height + device.defaultFontMetrics.externalLeading;
    // Line n after the first must stand n line heights below it, so a continuation can neither
    // overprint its line nor leave a gap.
    for (auto it = first; it != drawn.end(); ++it)
        EXPECT_EQ(it->y, first->y + static_cast<int>(it - first) * lineHeight);
    expectWithinThePaper(listing, drawn, device);
}

// Columns of the default font (25 wide): name at 150 + 11 * 25, address at 150 + 37 * 25,
// phone at 150 + 63 * 25; 84 characters fit between the margins. In a font of 50 the name
// column stands at 150 + 11 * 50 and 42 characters fit.
const std::string LongName = "Bartholomew Alexander Fitzgerald-Smithson"; // 41
// From the name column at 425 there is room for (2250 - 425) / 25 = 73 characters, so 77 must
// break. The last space that fits is after "zu", at 72, which leaves "Este" for the next line.
const std::string VeryLongName =
    "Anna Maria Theresia Walburga Amalia Christina von Habsburg-Lothringen zu Este"; // 77
// 57 characters without a space. In the font of 50 there is room for (2250 - 700) / 50 = 31 from
// the name column, so the break falls after character 31 and leaves 26.
const std::string OneWordAddress = "www.example.com/offices/north-building/floor-12/room-1234";
// With the 11 characters before it this name ends at column 83 of 84, so it stays on the first
// line and leaves no room for any of the address.
const std::string FullLineName =
    "Alexandra Bartholomea Constantina Dorothea Evangelina Fitzgerald-Smythes"; // 72
// From the address column at 1075 there is room for (2250 - 1075) / 25 = 47 characters. The text
// up to and including "Springfield," is exactly 47, so only "Illinois" moves down, and the phone
// follows it.
const std::string LongAddress = "Apartment 12B, 1455 Market Street, Springfield, Illinois";

// A field that does not fit moves down whole to its own column. With LongName, the 25-character
// address ends at column 11 + 41 + 1 + 25 = 78, and the 14 characters of the phone no longer fit
// in 84, so it goes to 1725. An address of 33 would end at 86, so it moves to 1075 and the phone
// follows on the same line. A field is itself broken only when it is longer than the room from its
// column.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterLineWrap,
    ::testing::Values(
        WrapCase{
            "AShortLineIsPrintedAsItIs",
            25,
            {"ABC", "Ann Smith", "1 Main St", "555-1234"},
            {{Left, "  1. ABC   Ann Smith                 1 Main St                 555-1234"}}},
        WrapCase{"ALongNamePushesThePhoneOntoTheNextLineUnderItsHeading",
                 25,
                 {"BART", LongName, "Suite 1200, 455 Market St", "(555) 123-4567"},
                 {{Left, "  1. BART  " + LongName + " Suite 1200, 455 Market St"},
                  {1725, "(555) 123-4567"}}},
        WrapCase{"AddressAndPhoneContinueFromTheAddressColumn",
                 25,
                 {"BART", LongName, "Apartment 12B, 1455 Market Street", "555-1234"},
                 {{Left, "  1. BART  " + LongName},
                  {1075, "Apartment 12B, 1455 Market Street 555-1234"}}},
        WrapCase{"ANameTooLongForItsColumnBreaksUnderIt",
                 25,
                 {"ANNA", VeryLongName, "1 Main St", "555-1234"},
                 {{Left, "  1. ANNA"},
                  {425, VeryLongName.substr(0, 72)},
                  {425, "Este 1 Main St                 555-1234"}}},
        WrapCase{"AnAddressTooLongForItsColumnBreaksUnderIt",
                 25,
                 {"ALICE", FullLineName, LongAddress, "(555) 123-4567"},
                 {{Left, "  1. ALICE " + FullLineName},
                  {1075, "Apartment 12B, 1455 Market Street, Springfield,"},
                  {1075, "Illinois (555) 123-4567"}}},
        // 50 wide: 42 characters a line, and the address and phone columns stand at or
        // past the margin.
        WrapCase{"InALargeFontColumnsPastTheMarginGiveWayToTheNameColumn",
                 50,
                 {"ABC", "Ann Smith", "1 Main St", "555-1234"},
                 {{Left, "  1. ABC   Ann Smith"}, {700, "1 Main St"}, {700, "555-1234"}}},
        WrapCase{"AFieldLongerThanTheLineBreaksAtAWord",
                 50,
                 {"ANNA", VeryLongName, "1 Main St", "555-1234"},
                 {{Left, "  1. ANNA"},
                  {700, "Anna Maria Theresia Walburga"},
                  {700, "Amalia Christina von"},
                  {700, "Habsburg-Lothringen zu Este"},
                  {700, "1 Main St"},
                  {700, "555-1234"}}},
        WrapCase{"AWordLongerThanTheLineBreaksAtACharacter",
                 50,
                 {"ABC", "Ann Smith", OneWordAddress, "555-1234"},
                 {{Left, "  1. ABC   Ann Smith"},
                  {700, OneWordAddress.substr(0, 31)},
                  {700, OneWordAddress.substr(31)},
                  {700, "555-1234"}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The title has no columns, so its second part starts at the left margin. In the column heading
// "Address/Location" would end at 37 + 16 = 53, past 42, so it moves to the name column. There it
// and "Phone" take exactly the 31 characters available. The blank lines must still be drawn, each
// as a single space.
TEST(RosterLineWrap, InALargeFontTheHeadingContinuesToo) {
    print::RecordingDevice device;
    device.defaultFontMetrics = {80, 10, 50, 62};
    const RosterListing listing = rosterListing(rosterOf({}));
    const auto drawn = printAll(listing, device);
    std::vector<Placed> printed;
    for (const auto& d : drawn)
        printed.push_back({d.x, d.text});
    const std::vector<Placed> expected = {{Left, "                       *** VARNO PLAYER"},
                                          {Left, "ROSTER ***"},
                                          {Left, " "},
                                          {Left, "  Player   Name"},
                                          {700, "Address/Location          Phone"},
                                          {Left, " "}};
    EXPECT_EQ(printed, expected);
    expectWithinThePaper(listing, drawn, device);
}

// 57 lines of the default font a page: the title, a blank, the heading and a blank, then
// the players, the short ones first.
struct PagingCase {
    const char* name;
    int shortLines;
    int wrappedLines; // each continued once
    std::vector<int> linesPerPage;
};

class RosterPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(RosterPaging, CountsTheContinuedLines) {
    const PagingCase& c = GetParam();
    std::vector<Identity> players;
    // The zero-padded pool names sort in the order of i, which keeps the short lines ahead of the
    // wrapped ones in the listing.
    for (int i = 0; i < c.shortLines + c.wrappedLines; ++i) {
        const bool wraps = i >= c.shortLines;
        // With "Ann Smith" the line is 11 + 26 + 26 + 14 = 77 characters and fits in 84. LongName
        // pushes the phone onto a second line.
        players.push_back({formatText("P%03d", i), wraps ? LongName : "Ann Smith",
                           "Suite 1200, 455 Market St", "(555) 123-4567"});
    }
    const RosterListing listing = rosterListing(rosterOf(players));
    print::RecordingDevice device;
    int offered = 0;
    const auto drawn = printAll(listing, device, &offered);

    EXPECT_EQ(offered, static_cast<int>(c.linesPerPage.size()));
    for (std::size_t page = 0; page < c.linesPerPage.size(); ++page)
        EXPECT_EQ(device.textsOnPage(static_cast<int>(page) + 1).size(),
                  static_cast<std::size_t>(c.linesPerPage[page]))
            << "page " << page + 1;
    // A player's continued line stays on his page.
    for (int page = 1; page <= offered; ++page)
        EXPECT_FALSE(device.textsOnPage(page).front().starts_with("(555)")) << page;
    expectWithinThePaper(listing, drawn, device);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RosterPaging,
    ::testing::Values(PagingCase{"ContinuedLinesFillThePageExactly", 1, 26, {57}},
                      PagingCase{"OneLineMoreMovesAWholePlayerOver", 2, 26, {56, 2}},
                      PagingCase{"ShortLinesAlone", 53, 0, {57}},
                      PagingCase{"ShortLinesPastThePage", 54, 0, {57, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace varno::roster
