// SPDX-License-Identifier: MIT
#include "print/print_job.h"

#include <gtest/gtest.h>

#include "print/line_list_printout.h"
#include "print/recording_device.h"
#include "print/tab_stops.h"

namespace varno::print {
namespace {

// Runs a three-page list through printPages on a recording device, then checks which pages were
// begun, how the document ended and which error came back. Cancellation is driven by a progress
// object that remembers the pages announced to it, and device failures are armed on the device
// before printing. The remaining tests are tables of cases for pure calculations: job options from
// a printer choice, error box wording and tab stops.
class CancelAtPage : public JobProgress {
public:
    explicit CancelAtPage(int page) : cancelAt_(page) {}
    void printingPage(int page) override { pages.push_back(page); }
    // The empty check lets this be asked before any page has been announced, when back() would be
    // undefined.
    bool cancelled() override { return !pages.empty() && pages.back() >= cancelAt_; }
    std::vector<int> pages;

private:
    int cancelAt_;
};

// 120 lines fill pages of 57, 57 and 6. Members initialise in declaration order, so lines must
// stay above printout, which is built from it.
struct Fixture {
    std::vector<std::string> lines = std::vector<std::string>(120, "x"); // 3 pages of 57
    LineListPrintout printout{"VARNO ROSTER", lines};
    RecordingDevice device;
    // Preparation comes before any printPages call, so each test starts with a printout already
    // laid out for this device.
    Fixture() { preparePrintout(printout, device); }
};

TEST(PrintJob, CancelFromTheProgressBoxAbortsBeforeThatPage) {
    Fixture f;
    CancelAtPage progress(2);
    // Page 2 is announced before the loop asks about cancelling, so the job stops with only page 1
    // begun.
    EXPECT_EQ(printPages(f.printout, f.device, {}, &progress), PrintError::Canceled);
    EXPECT_EQ(f.device.pagesBegun(), 1);
    EXPECT_TRUE(f.device.aborted());
    EXPECT_FALSE(f.device.documentEnded());
}

TEST(PrintJob, DeviceFailuresAbortTheDocumentAndNameTheCause) {
    struct Case {
        PrintError error;
        // Chooses whether page 2 fails on ending, after it was begun, or on beginning.
        bool atEnd;
    };
    for (const Case c : {Case{PrintError::DiskFull, false}, Case{PrintError::SpoolerAborted, true},
                         Case{PrintError::OutOfMemory, false}}) {
        // A fresh fixture per case keeps one armed failure and its recorded pages out of the next.
        Fixture f;
        if (c.atEnd)
            f.device.failEndPage(2, c.error);
        else
            f.device.failBeginPage(2, c.error);
        EXPECT_EQ(printPages(f.printout, f.device, {}), c.error);
        EXPECT_TRUE(f.device.aborted());
    }
    Fixture f;
    f.device.failBeginDocument(PrintError::General);
    EXPECT_EQ(printPages(f.printout, f.device, {}), PrintError::General);
    EXPECT_EQ(f.device.pagesBegun(), 0);
}

TEST(PrintJob, CopiesRepeatTheRangeOrEachPageInOneDocument) {
    // Pages 2 and 3 of the list hold 57 and 6 lines.
    struct Case {
        bool collate;
        // Indexed by order of printing, not by list page: collated copies run 2, 3, 2, 3 and
        // uncollated ones 2, 2, 3, 3.
        std::vector<std::size_t> linesPerPage;
    } cases[] = {{true, {57, 6, 57, 6}}, {false, {57, 57, 6, 6}}};
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_EQ(printPages(f.printout, f.device, {2, 3, 2, c.collate}), PrintError::None);
        // Stops the test on a wrong count, since the loop below reads pages 1 to 4.
        ASSERT_EQ(f.device.pagesBegun(), 4);
        for (int page = 1; page <= 4; ++page)
            EXPECT_EQ(f.device.textsOnPage(page).size(), c.linesPerPage[std::size_t(page - 1)])
                << "collate " << c.collate << ", page " << page;
    }
}

TEST(PrintJob, OptionsFromWhatThePrinterWasLeftWith) {
    const struct {
        const char* what;
        PrinterChoice choice;
        // A toPage of 0 means through the last page, so it is kept, while an end of 2 before a
        // start of 4 is raised to 4. When the printer makes the copies itself, the job asks for
        // one, collated, or 3 would become 9.
        JobOptions options;
    } cases[] = {
        {"every page", {false, 2, 3, 1, true, true}, {1, 0, 1, true}},
        {"a range", {true, 2, 3, 1, true, true}, {2, 3, 1, true}},
        {"a range from no page", {true, 0, 3, 1, true, true}, {1, 3, 1, true}},
        {"a range ending before it starts", {true, 4, 2, 1, true, true}, {4, 4, 1, true}},
        {"a range to the end", {true, 2, 0, 1, true, true}, {2, 0, 1, true}},
        {"copies the printer makes", {false, 0, 0, 3, false, true}, {1, 0, 1, true}},
        {"copies the loop makes", {false, 0, 0, 3, false, false}, {1, 0, 3, false}},
    };
    for (const auto& c : cases) {
        const JobOptions options = jobOptionsFor(c.choice);
        EXPECT_EQ(options.fromPage, c.options.fromPage) << c.what;
        EXPECT_EQ(options.toPage, c.options.toPage) << c.what;
        EXPECT_EQ(options.copies, c.options.copies) << c.what;
        EXPECT_EQ(options.collate, c.options.collate) << c.what;
    }
}

TEST(PrintJob, ErrorBoxTextsAndCaption) {
    const struct {
        PrintError error;
        const char* text;
    } cases[] = {
        {PrintError::General, "'VARNO ROSTER' not printed. Error encountered during print."},
        {PrintError::Canceled, "'VARNO ROSTER' not printed. Printing canceled."},
        {PrintError::SpoolerAborted,
         "'VARNO ROSTER' not printed. Printing aborted in Print Manager."},
        {PrintError::DiskFull, "'VARNO ROSTER' not printed. Out of disk space."},
        {PrintError::OutOfMemory, "'VARNO ROSTER' not printed. Out of memory."},
    };
    for (const auto& c : cases) {
        const Message m = printErrorMessage("VARNO ROSTER", c.error);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.caption, "Print Error");
        EXPECT_EQ(m.icon, MessageIcon::Stop);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
}

TEST(TabStops, DefaultSingleAndExplicitStops) {
    // Offsets are taken from the origin: x 130 with origin 10 is 120 along, already on a 60-pixel
    // stop, so the next is 180, or 190 on the page. Past the last explicit stop, 450 is 350 along
    // and goes to the next multiple of 200, giving 500.
    const struct {
        int x;
        std::vector<int> stops;
        int origin;
        int expected;
    } cases[] = {
        {0, {}, 0, 200},            // every eight characters of 25
        {200, {}, 0, 400},          // a pen on a stop moves to the next one
        {150, {}, 100, 300},        // measured from the origin
        {50, {}, 100, 100},         // left of the origin: the origin
        {130, {60}, 10, 190},       // one stop: a stop every 60 pixels
        {160, {50, 300}, 100, 400}, // explicit positions from the origin
        {450, {50, 300}, 100, 500}, // past the last: on at the default step
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextTabStop(c.x, c.stops, c.origin, 200), c.expected) << c.x;
}

} // namespace
} // namespace varno::print
