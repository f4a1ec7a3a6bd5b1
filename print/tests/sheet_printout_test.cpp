// SPDX-License-Identifier: MIT
#include "print/sheet_printout.h"

#include <gtest/gtest.h>

#include "print/print_job.h"
#include "print/recording_device.h"

namespace varno::print {
namespace {

// A two-page sheet: banner on each page, an underlined heading, the bottom message.
class TwoPageSheet : public SheetPrintout {
public:
    using SheetPrintout::SheetPrintout;
    // The count must agree with hasNextPage_ in printSheetPage, which ends the job after page 2.
    DialogInfo getDialogInfo() override { return {true, 2}; }
    using SheetPrintout::bannerRow;

protected:
    void printSheetPage(int page, const Rect&) override {
        const Rect area = pickSheetArea();
        PageBanner(area, title());
        // Underlining is a state of the sheet, not of one drawText call, so it has to be switched
        // off again before the body line is drawn.
        setUnderline(true);
        device().drawText(area.left, area.top + 3 * L(), "HEADING");
        setUnderline(false);
        device().drawText(area.left, area.top + 4 * L(), "body");
        SheetBottomMessage(area);
        // True after page 1 and false after page 2, which is what stops the page loop.
        hasNextPage_ = page < 2;
    }
};

// Runs a whole print job on construction, leaving the tests only the recorded output to inspect.
// The device is declared before the sheet, so it is built first and outlives the sheet on
// destruction.
struct Printed {
    RecordingDevice device;
    TwoPageSheet sheet;
    explicit Printed(std::string message)
        : sheet("Pick Sheet", 7, std::move(message), false, "1995") {
        preparePrintout(sheet, device);
        // An EXPECT is used because the ASSERT macros return from the function and so cannot stand
        // in a constructor.
        EXPECT_EQ(printPages(sheet, device, {}), PrintError::None);
    }
    // Gives the first exact text match on the page, or null when the text was not drawn there. The
    // pointer refers to the device's own record, so it must not outlive this object.
    const RecordingDevice::Drawn* find(int page, const std::string& text) const {
        for (const auto& d : device.drawn())
            if (d.page == page && d.text == text)
                return &d;
        return nullptr;
    }
};

TEST(SheetPrintout, TakesLineAndColumnFromTheCreatedFontNotTheRequest) {
    RecordingDevice device;
    // The created font measures differently from the one requested: L becomes 47 + 5 = 52 rather
    // than 50, and C becomes 28 rather than 30. A sheet that trusted its request would fail the
    // checks below.
    device.metricsFor = [](const FontSpec&) { return FontMetrics{47, 5, 28, 38}; };
    TwoPageSheet sheet("Pick Sheet", 1, "", false, "1995");
    preparePrintout(sheet, device);
    ASSERT_EQ(device.createdFonts().size(), 1u);
    const FontSpec& asked = device.createdFonts().front();
    EXPECT_EQ(asked.face, "Courier New");
    EXPECT_EQ(asked.height, 50);
    EXPECT_EQ(asked.width, 30);
    EXPECT_EQ(asked.weight, 600);
    EXPECT_EQ(asked.pitch, Pitch::Fixed);
    EXPECT_FALSE(asked.underline);
    EXPECT_EQ(sheet.L(), 52);
    EXPECT_EQ(sheet.C(), 28);
    // Only preparation has run at this point, so the font made for measuring must already be
    // released and the default one selected again.
    EXPECT_EQ(device.liveFonts(), 0);
    EXPECT_EQ(device.currentFont(), DefaultFont);
    EXPECT_TRUE(device.transparent());
}

TEST(SheetPrintout, BannerRowEndsJustWiderThanTheBox) {
    Printed p("");
    // C = 30; the pick-sheet area runs from column 2 (60) to 8 inches (2400): 78 stars
    // are exactly 2340 wide, so one more is appended and the row overhangs the box.
    const std::string row(79, '*');
    for (int page : {1, 2}) {
        int rows = 0;
        for (const auto& d : p.device.drawnOnPage(page)) {
            if (d.text.empty() || d.text[0] != '*')
                continue;
            ++rows;
            EXPECT_EQ(d.text, row);
            // Clipping has to be off: 79 stars take 2370 units in a box 2340 wide, and the last
            // one would be cut.
            EXPECT_FALSE(d.box.clip);
            // Both star rows share one rectangle three lines high; top and bottom alignment put
            // them on its first and third lines, leaving the second for the text.
            EXPECT_EQ(d.rect, (Rect{60, 150, 2400, 150 + 3 * 55}));
            EXPECT_EQ(d.box.vertical, rows == 1 ? VAlign::Top : VAlign::Bottom);
        }
        EXPECT_EQ(rows, 2) << page;
    }
}

TEST(SheetPrintout, BannerRowNeverShorterThanSeventyEight) {
    RecordingDevice device;
    TwoPageSheet sheet("Pick Sheet", 1, "", false, "1995");
    preparePrintout(sheet, device);
    // A width of 100 holds only three whole stars at C = 30, so the minimum of 78 decides the
    // result.
    EXPECT_EQ(sheet.bannerRow(100), std::string(78, '*'));
}

TEST(SheetPrintout, BannerMiddleLineHoldsSeasonTitleAndWeek) {
    Printed p("");
    // The second of the banner's three lines, from 205 to 260. All three texts share this
    // rectangle and are kept apart by alignment alone.
    const Rect middle{60, 150 + 55, 2400, 150 + 110};
    const struct {
        const char* text;
        HAlign align;
    } expected[] = {{"VARNO 1995", HAlign::Left},
                    {"Pick Sheet", HAlign::Center},
                    {"WEEK NO. 7", HAlign::Right}};
    for (const auto& e : expected) {
        const auto* d = p.find(1, e.text);
        ASSERT_NE(d, nullptr) << e.text;
        EXPECT_EQ(d->rect, middle);
        EXPECT_EQ(d->box.horizontal, e.align);
        EXPECT_EQ(d->box.vertical, VAlign::Center);
    }
}

TEST(SheetPrintout, BottomMessageOnPageOneOnlyAndTheFontComesBack) {
    Printed p("Pay your dues by Friday");
    const auto* message = p.find(1, "Pay your dues by Friday");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->font.height, 75);
    EXPECT_EQ(message->font.width, 60);
    EXPECT_EQ(message->font.weight, 700);
    EXPECT_FALSE(message->font.underline);
    EXPECT_EQ(message->box.horizontal, HAlign::Center);
    EXPECT_EQ(message->box.vertical, VAlign::Bottom);
    EXPECT_EQ(p.find(2, "Pay your dues by Friday"), nullptr);

    // The message is drawn in a larger, bolder font of its own; the sheet must return to this one,
    // or page 2 would print in the message's font.
    const FontSpec normal = SheetFont(300, 300);
    EXPECT_EQ(p.sheet.font(), normal);
    const auto* body = p.find(2, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->font, normal);
    EXPECT_EQ(p.device.liveFonts(), 0);
    EXPECT_FALSE(p.device.misusedFont());
    EXPECT_EQ(p.device.currentFont(), DefaultFont);
}

TEST(SheetPrintout, AMessageTooWideForThePageIsDrawnSmallerInProportion) {
    // The area is 2340 wide: 39 characters of the large font (60 wide) fill it exactly.
    const struct {
        std::size_t length;
        int width;
        int height;
    } cases[] = {{39, 60, 75}, {40, 58, 72}};
    // For 40 characters, 40 * 60 = 2400 exceeds 2340, so the width drops to 2340 / 40 = 58 after
    // truncation. The height follows that truncated width: 75 * 58 / 60 = 72.5, cut to 72.
    for (const auto& c : cases) {
        const std::string message(c.length, 'M');
        Printed p(message);
        const auto* drawn = p.find(1, message);
        ASSERT_NE(drawn, nullptr) << c.length;
        EXPECT_EQ(drawn->font.width, c.width) << c.length;
        EXPECT_EQ(drawn->font.height, c.height) << c.length;
        EXPECT_EQ(drawn->font.weight, 700) << c.length;
        // Truncating downwards keeps the text inside the area: 40 * 58 = 2320, within 2340.
        EXPECT_LE(int(c.length) * c.width, drawn->rect.width()) << c.length;
        EXPECT_EQ(p.device.liveFonts(), 0);
        EXPECT_FALSE(p.device.misusedFont());
        EXPECT_EQ(p.find(2, "body")->font, SheetFont(300, 300));
    }
}

TEST(SheetPrintout, EmptyMessagePrintsNoBottomLine) {
    Printed p("");
    // Weight 700 marks the bottom message, as the sheet's normal font has weight 600; finding none
    // shows that nothing was drawn in the message font, not even an empty string.
    for (const auto& d : p.device.drawn())
        EXPECT_NE(d.font.weight, 700) << d.text;
}

TEST(SheetPrintout, UnderlinedHeadingSwitchesFontsWithoutLeaking) {
    Printed p("");
    const auto* heading = p.find(1, "HEADING");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_FALSE(p.find(1, "body")->font.underline);
    // The underlined font is a separate one, so switching back and forth must release each font
    // created on the way.
    EXPECT_EQ(p.device.liveFonts(), 0);
    EXPECT_FALSE(p.device.misusedFont());
}

TEST(SheetPrintout, MessageIsCutToFortyCharacters) {
    // No device is involved: the cut to 40 already holds on a sheet that has never been prepared
    // or printed.
    TwoPageSheet sheet("Tally Sheet", 3, std::string(45, 'm'), true, "1995X");
    EXPECT_EQ(sheet.message().size(), 40u);
    EXPECT_TRUE(sheet.noStandings());
}

} // namespace
} // namespace varno::print
