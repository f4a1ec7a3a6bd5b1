// SPDX-License-Identifier: MIT
#include "print/line_list_printout.h"

#include <gtest/gtest.h>

#include "print/print_job.h"
#include "print/recording_device.h"

namespace varno::print {
namespace {

// The recording device's default font is 40 high with 10 external leading: 50-pixel
// lines, (3150 - 300) / 50 = 57 lines a page.
constexpr int LinesPerPage = 57;

// Numbering starts at 0, so the text at index i is "line i" and every line is distinct. A lost,
// repeated or swapped line therefore shows up as a wrong text and not just as a wrong count.
std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// pagesOffered is what the dialog is told before printing; linesPerPrintedPage has one entry for
// each page really begun, 0 standing for a page without text.
struct PagingCase {
    const char* name;
    int lines;
    int pagesOffered;
    std::vector<int> linesPerPrintedPage;
};

class LineListPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(LineListPaging, OffersAndPrintsWholePages) {
    const PagingCase& c = GetParam();
    const std::vector<std::string> lines = numberedLines(c.lines);
    LineListPrintout printout("LIST", lines);
    RecordingDevice device;

    const DialogInfo info = preparePrintout(printout, device);
    EXPECT_TRUE(info.showDialog);
    EXPECT_EQ(info.pageCount, c.pagesOffered);
    EXPECT_EQ(printout.linesPerPage(), LinesPerPage);

    EXPECT_EQ(printPages(printout, device, {}), PrintError::None);
    // The loop below indexes linesPerPrintedPage by page, so a wrong page count has to stop the
    // test here.
    ASSERT_EQ(device.pagesBegun(), static_cast<int>(c.linesPerPrintedPage.size()));
    // Runs on across the pages instead of restarting, which checks that each page picks up exactly
    // where the one before it stopped.
    int next = 0;
    for (int page = 1; page <= device.pagesBegun(); ++page) {
        const std::vector<std::string> texts = device.textsOnPage(page);
        ASSERT_EQ(static_cast<int>(texts.size()), c.linesPerPrintedPage[page - 1]) << page;
        for (const std::string& text : texts)
            EXPECT_EQ(text, lines[next++]);
    }
    EXPECT_EQ(next, c.lines);
    EXPECT_TRUE(device.documentEnded());
    EXPECT_EQ(device.documentName(), "LIST");
}

// The cases sit on the page boundary: 114 lines fill two pages without offering an empty third,
// and 115 put a single line on page 3. An empty list still offers and prints one blank page.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineListPaging,
    ::testing::Values(
        PagingCase{"Empty", 0, 1, {0}}, PagingCase{"OneLine", 1, 1, {1}},
        PagingCase{"ExactlyTwoPages", 2 * LinesPerPage, 2, {LinesPerPage, LinesPerPage}},
        PagingCase{"OneLineMore", 2 * LinesPerPage + 1, 3, {LinesPerPage, LinesPerPage, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

// A listing that prints each '|'-separated part of a line on a line of its own.
class ContinuingPrintout : public LineListPrintout {
public:
    // Only a reference to the lines is kept for layOut, so the caller's vector must outlive the
    // printout; a temporary would leave it dangling.
    explicit ContinuingPrintout(const std::vector<std::string>& lines)
        : LineListPrintout("LIST", lines), lines_(lines) {}

protected:
    // Marks every part after the first as a continuation through start > 0: "a|b" becomes "a" with
    // false and "b" with true. That flag is what the paging has to go by to keep the two together.
    std::vector<PrintedLine> layOut(const PrintDevice&, int left, int) const override {
        std::vector<PrintedLine> printed;
        for (const std::string& line : lines_) {
            std::size_t start = 0;
            for (std::size_t bar = line.find('|');; bar = line.find('|', start)) {
                // On the last part bar is npos, and npos - start is still at least as long as what
                // is left, so substr takes the rest of the line. Pushing before the test for npos
                // also prints a line that has no bar.
                printed.push_back({left, line.substr(start, bar - start), start > 0});
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
        }
        return printed;
    }

private:
    const std::vector<std::string>& lines_;
};

// Takes the lines by value, so the caller's list stays as it was and the extended copy is
// returned.
std::vector<std::string> followedBy(std::vector<std::string> lines,
                                    std::initializer_list<const char*> more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// pages holds the expected texts page by page; its size is also the page count expected from the
// dialog and from the device.
struct ContinuedPagingCase {
    const char* name;
    int printableHeight;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> pages;
};

class ContinuedLinePaging : public ::testing::TestWithParam<ContinuedPagingCase> {};

TEST_P(ContinuedLinePaging, KeepsALineWithItsContinuations) {
    const ContinuedPagingCase& c = GetParam();
    ContinuingPrintout printout(c.lines);
    RecordingDevice device(300, 300, {2400, c.printableHeight});
    EXPECT_EQ(preparePrintout(printout, device).pageCount, static_cast<int>(c.pages.size()));
    EXPECT_EQ(printPages(printout, device, {}), PrintError::None);
    ASSERT_EQ(device.pagesBegun(), static_cast<int>(c.pages.size()));
    for (int page = 1; page <= device.pagesBegun(); ++page) {
        EXPECT_EQ(device.textsOnPage(page), c.pages[static_cast<std::size_t>(page - 1)]) << page;
        const auto drawn = device.drawnOnPage(page);
        ASSERT_FALSE(drawn.empty());
        // Lines are 50 pixels high, so the last one must end within the printable height. At a
        // height of 450 the third line starts at 400 and ends exactly on the limit.
        EXPECT_LE(drawn.back().y + 50, c.printableHeight) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuedLinePaging,
    ::testing::Values(ContinuedPagingCase{"ContinuationEndsThePage",
                                          3150,
                                          followedBy(numberedLines(LinesPerPage - 2), {"a|b"}),
                                          {followedBy(numberedLines(LinesPerPage - 2),
                                                      {"a", "b"})}},
                      ContinuedPagingCase{"ContinuationPastThePageTakesItsLineAlong",
                                          3150,
                                          followedBy(numberedLines(LinesPerPage - 1), {"a|b"}),
                                          {numberedLines(LinesPerPage - 1), {"a", "b"}}},
                      // Three lines a page: (450 - 300) / 50.
                      ContinuedPagingCase{"ALineLongerThanAPageFillsPagesOfItsOwn",
                                          450,
                                          {"x", "a|b|c|d|e", "y"},
                                          {{"x"}, {"a", "b", "c"}, {"d", "e", "y"}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LineListPrintout, PlacesLinesHalfAnInchInAndFromAnInchDown) {
    // Two lines more than a page holds, so that page 2 has lines too and must start again at the
    // top margin.
    const std::vector<std::string> lines = numberedLines(LinesPerPage + 2);
    LineListPrintout printout("LIST", lines);
    RecordingDevice device;
    preparePrintout(printout, device);
    printPages(printout, device, {});

    for (int page : {1, 2}) {
        const auto drawn = device.drawnOnPage(page);
        ASSERT_FALSE(drawn.empty());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].op, RecordingDevice::Op::TabbedText);
            // At 300 pixels an inch, 150 is half an inch and 300 a whole one.
            EXPECT_EQ(drawn[i].x, 150);
            EXPECT_EQ(drawn[i].y, 300 + static_cast<int>(i) * 50);
            // Default stops counted from the left edge of the printable area.
            EXPECT_TRUE(drawn[i].stops.empty());
            EXPECT_EQ(drawn[i].tabOrigin, 0);
        }
    }
    // The default font is used: nothing is created or selected.
    EXPECT_TRUE(device.createdFonts().empty());
}

TEST(LineListPrintout, PageRangeStartsAndEndsWhereAsked) {
    const std::vector<std::string> lines = numberedLines(3 * LinesPerPage);
    LineListPrintout printout("LIST", lines);
    RecordingDevice device;
    preparePrintout(printout, device);
    EXPECT_EQ(printPages(printout, device, {2, 2}), PrintError::None);
    ASSERT_EQ(device.pagesBegun(), 1);
    // The device counts the pages it was given, so page 2 of the listing is its page 1. That page
    // starts at index 57 and ends at index 113.
    EXPECT_EQ(device.textsOnPage(1).front(), lines[LinesPerPage]);
    EXPECT_EQ(printout.lastLine(), 2 * LinesPerPage - 1);
}

TEST(LineListPrintout, ShortPrintableAreaStillPrintsALineAPage) {
    const std::vector<std::string> lines = numberedLines(3);
    LineListPrintout printout("LIST", lines);
    // The area is 200 high, less than the 300 where the first line starts, so by height alone no
    // line would fit. At least one line a page is still needed, or the listing could never be
    // paged to its end.
    RecordingDevice device(300, 300, {2400, 200});
    EXPECT_EQ(preparePrintout(printout, device).pageCount, 3);
    printPages(printout, device, {});
    EXPECT_EQ(device.pagesBegun(), 3);
}

} // namespace
} // namespace varno::print
