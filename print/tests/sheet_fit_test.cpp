// SPDX-License-Identifier: MIT
// Both sheets of either league on printers of other paper and margins: everything stays on the page
// and nothing drawn in a box loses its ends, on paper where the sheet must be drawn smaller (A4,
// wide margins, landscape) as on paper where it is drawn as laid out (Letter).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "print/pick_sheet_printout.h"
#include "print/tab_stops.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/scripted_port.h"

namespace varno::print {
namespace {

using Drawn = RecordingDevice::Drawn;

// The forty characters the message and due date edits take.
const std::string LongMessage = "Hand picks to Dana at the front desk. Go";
const std::string LongDueDate = "SATURDAY NOVEMBER 4TH 1995 BY 11:30 A.M.";

struct Extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where a drawn item puts ink on the recording device, whose characters are all as wide
// as the font's average.
Extent extentOf(const RecordingDevice& device, const Drawn& d) {
    const FontMetrics metrics = device.metricsFor(d.font);
    const auto widthOf = [&](std::string_view text) {
        return int(text.size()) * metrics.averageCharWidth;
    };
    switch (d.op) {
    case RecordingDevice::Op::Text:
        return {d.x, d.y, d.x + widthOf(d.text), d.y + metrics.height};
    case RecordingDevice::Op::TabbedText: {
        const auto pieces =
            tabbedPieces(d.text, d.x, d.stops, d.tabOrigin, 8 * metrics.averageCharWidth, widthOf);
        const int right = pieces.empty() ? d.x : pieces.back().x + widthOf(pieces.back().text);
        return {d.x, d.y, right, d.y + metrics.height};
    }
    case RecordingDevice::Op::TextInRect: {
        const int width = widthOf(d.text);
        const int left = d.box.horizontal == HAlign::Left ? d.rect.left
                         : d.box.horizontal == HAlign::Right
                             ? d.rect.right - width
                             : d.rect.left + (d.rect.width() - width) / 2;
        const int top = d.box.vertical == VAlign::Top ? d.rect.top
                        : d.box.vertical == VAlign::Bottom
                            ? d.rect.bottom - metrics.height
                            : d.rect.top + (d.rect.height() - metrics.height) / 2;
        return {left, top, left + width, top + metrics.height};
    }
    case RecordingDevice::Op::Rectangle:
        return {d.rect.left, d.rect.top, d.rect.right, d.rect.bottom};
    default:
        return {d.x, d.y, d.x, d.y};
    }
}

// Every drawn item within the printable area, and every text drawn in a clipping box whole
// inside it.
void expectOnThePage(const RecordingDevice& device) {
    const Size page = device.printableSize();
    for (const Drawn& d : device.drawn()) {
        const Extent e = extentOf(device, d);
        SCOPED_TRACE(::testing::Message() << "page " << d.page << ": \"" << d.text << "\"");
        EXPECT_GE(e.left, 0);
        EXPECT_GE(e.top, 0);
        EXPECT_LE(e.right, page.width);
        EXPECT_LE(e.bottom, page.height);
        if (d.op == RecordingDevice::Op::TextInRect && d.box.clip) {
            EXPECT_GE(e.left, d.rect.left);
            EXPECT_LE(e.right, d.rect.right);
        }
    }
}

struct Sheets {
    testing::SheetPool sp;
    testing::ScriptedPort port;

    // Week 5 of a season with spreads, a full week of the league's (15 games in 1995, 16
    // in the NFL), the week's results still to come.
    Sheets(int players, const League& league) : sp(league) {
        sp.fillSpreadSeason(4);
        sp.fillWeek(5, league.slotsPerWeek, false);
        sp.addPlayers(players);
    }

    std::vector<std::function<std::unique_ptr<SheetPrintout>()>> all() {
        const SheetRequest request{5, LongMessage, false};
        return {[this, request] {
                    return std::make_unique<PickSheetPrintout>(sp.pool, port, request, LongDueDate,
                                                               "NOON");
                },
                [this, request] {
                    return std::make_unique<TallySheetPrintout>(sp.pool, port, request);
                }};
    }
};

struct PaperCase {
    const char* name;
    int lpx;
    int lpy;
    Size printable;
    bool asLaidOut; // the sheet prints as on an 8 by 10.5 inch printable area
};

class SheetOnPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(SheetOnPaper, StaysOnThePage) {
    const PaperCase& c = GetParam();
    const std::pair<const League*, int> pools[] = {
        {&league1995(), 20}, {&league1995(), 60}, {&leagueNfl(), 20}, {&leagueNfl(), 60}};
    for (const auto& [league, players] : pools) {
        Sheets sheets(players, *league);
        for (const auto& make : sheets.all()) {
            const auto onPaper = make();
            const testing::PrintedSheet printed(*onPaper,
                                                RecordingDevice(c.lpx, c.lpy, c.printable));
            SCOPED_TRACE(::testing::Message() << league->name << ", " << onPaper->title() << ", "
                                              << players << " players");
            ASSERT_EQ(printed.result, PrintError::None);
            expectOnThePage(printed.device);
            EXPECT_TRUE(printed.hasText(1, LongMessage));

            // The same sheet on the printable area it is laid out for: the same texts and
            // lines in the same order, in fonts of the same shape. (The banner row is as
            // long as the whole pixels of a smaller font's columns make it.)
            const auto laidOut = make();
            const testing::PrintedSheet reference(
                *laidOut, RecordingDevice(c.lpx, c.lpy, {8 * c.lpx, c.lpy / 2 + 10 * c.lpy}));
            EXPECT_EQ(printed.info.pageCount, reference.info.pageCount);
            const auto& drawn = printed.device.drawn();
            const auto& expected = reference.device.drawn();
            ASSERT_EQ(drawn.size(), expected.size());
            const int scaledX = onPaper->inchX();
            EXPECT_EQ(onPaper->inchY(), c.lpy * scaledX / c.lpx);
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_EQ(drawn[i].op, expected[i].op);
                if (drawn[i].text.find_first_not_of('*') != std::string::npos) {
                    EXPECT_EQ(drawn[i].text, expected[i].text);
                }
                EXPECT_EQ(drawn[i].page, expected[i].page);
                if (c.asLaidOut) {
                    EXPECT_EQ(drawn[i].x, expected[i].x) << drawn[i].text;
                    EXPECT_EQ(drawn[i].y, expected[i].y) << drawn[i].text;
                    EXPECT_EQ(drawn[i].rect, expected[i].rect) << drawn[i].text;
                    EXPECT_EQ(drawn[i].font, expected[i].font) << drawn[i].text;
                } else {
                    // Drawn smaller, each font by the sheet's fraction, give or take the
                    // pixels lost to rounding.
                    const FontSpec& font = drawn[i].font;
                    const FontSpec& full = expected[i].font;
                    EXPECT_NEAR(font.width, full.width * scaledX / c.lpx, 2) << drawn[i].text;
                    EXPECT_NEAR(font.height, full.height * scaledX / c.lpx, 2) << drawn[i].text;
                }
            }
            if (c.asLaidOut)
                EXPECT_EQ(scaledX, c.lpx);
            else
                EXPECT_LT(scaledX, c.lpx);
        }
    }
}

// Printable areas as the print system gives them: paper less its margins.
INSTANTIATE_TEST_SUITE_P(Papers, SheetOnPaper,
                         ::testing::Values(
                             // 8.5 by 11 inches, 0.14 inch margins.
                             PaperCase{"Letter", 300, 300, {2466, 3216}, true},
                             PaperCase{"LetterAt600Dpi", 600, 600, {4932, 6432}, true},
                             // 8.27 by 11.69 inches, 0.14 inch margins: 7.99 inches across.
                             PaperCase{"A4", 300, 300, {2396, 3425}, false},
                             PaperCase{"A4At1200Dpi", 1200, 1200, {9583, 13699}, false},
                             // A4 with half-inch margins.
                             PaperCase{"A4WideMargins", 300, 300, {2181, 3207}, false},
                             // Letter turned: the sheet is too tall for the page.
                             PaperCase{"LetterLandscape", 300, 300, {3216, 2466}, false},
                             PaperCase{"A4AtUnequalResolutions", 300, 600, {2396, 6850}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace varno::print
