// SPDX-License-Identifier: MIT
#include "print/sheet_printout.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::print {

FontSpec SheetFont(int lpx, int lpy) {
    FontSpec fontSpec;
    fontSpec.face = "Courier New";
    // At 300 pixels per inch this gives a height of 50 and a width of 30.
    fontSpec.height = lpy / 6;
    fontSpec.width = lpx / 10;
    fontSpec.weight = 600;
    fontSpec.pitch = Pitch::Fixed;
    fontSpec.family = FontFamily::Modern;
    return fontSpec;
}

SheetPrintout::SheetPrintout(std::string title, int week, std::string message, bool noStandings,
                             std::string year)
    : Printout(std::move(title)), week_(week), message_(std::move(message)),
      noStandings_(noStandings), year_(std::move(year)) {
    if (message_.size() > SheetMessageLimit)
        message_.resize(SheetMessageLimit);
    if (year_.size() > 4)
        year_.resize(4);
}

namespace {

// The sheet's page at an inch of `lpy` pixels: its lowest line ten and a half inches down,
// its right edge eight inches across.
int pageBottom(int lpy) {
    return lpy / 2 + 10 * lpy;
}
int pageRight(int lpx) {
    return 8 * lpx;
}

} // namespace

void SheetPrintout::setPrintParams(PrintDevice& device, Size printable) {
    device_ = &device;
    const int lpx = device.pixelsPerInchX();
    const int lpy = device.pixelsPerInchY();
    int reach = measureAt(lpx, lpy);
    // A printable area of the sheet's page or larger (Letter paper) prints the sheet as
    // laid out; the banner row may hang its last character past an edge of exactly
    // eight inches, as it always has. A smaller one (A4 paper, wide margins, landscape)
    // would cut the right-hand column and the banner, or the bottom lines: the whole
    // sheet, banner row included, is drawn smaller by the same fraction both ways.
    if (printable.width < pageRight(lpx) || printable.height < pageBottom(lpy)) {
        const double fraction =
            std::min(double(printable.width) / reach, double(printable.height) / pageBottom(lpy));
        int x = std::max(1, int(lpx * fraction));
        for (;;) {
            const int y = std::max(1, lpy * x / lpx);
            reach = measureAt(x, y);
            if ((reach <= printable.width && pageBottom(y) <= printable.height) || x == 1)
                break;
            x = std::max(1, std::min(x - 1, x * std::max(1, printable.width) / reach));
        }
    }
    device.setTransparentBackground();
}

int SheetPrintout::measureAt(int inchX, int inchY) {
    inchX_ = inchX;
    inchY_ = inchY;
    font_ = SheetFont(inchX, inchY);
    const FontHandle sheetFont = device_->createFont(font_);
    const FontHandle previous = device_->selectFont(sheetFont);
    const FontMetrics metrics = device_->fontMetrics();
    L_ = metrics.height + metrics.externalLeading;
    C_ = metrics.averageCharWidth;
    const int right = pageRight(inchX);
    const int reach = std::max(right, 2 * C_ + device_->textWidth(bannerRow(right - 2 * C_)));
    device_->selectFont(previous);
    device_->deleteFont(sheetFont);
    return reach;
}

void SheetPrintout::printPage(int page, const Rect& pageRect) {
    page_ = page;
    pageStartFont_ = device_->selectFont(device_->createFont(font_));
    printSheetPage(page, pageRect);
    // Deletes what selectFont returns, which need not be the font created above: setUnderline may
    // have replaced it during the page.
    device_->deleteFont(device_->selectFont(pageStartFont_));
}

bool SheetPrintout::hasNextPage(int) {
    return hasNextPage_;
}

Rect SheetPrintout::pageArea(int bottom) const {
    return {2 * C_, inchY_ / 2, pageRight(inchX_), bottom};
}

Rect SheetPrintout::pickSheetArea() const {
    return pageArea(inchY_ / 4 + 10 * inchY_);
}

Rect SheetPrintout::tallySheetArea() const {
    return pageArea(pageBottom(inchY_));
}

std::string SheetPrintout::bannerRow(int width) const {
    // Ends with the first row wider than the box. At 300 pixels per inch with C at 30 the box is
    // 2340 wide, so 78 asterisks fill it exactly and a 79th is added.
    std::string row(78, '*');
    while (device_->textWidth(row) <= width)
        row += '*';
    return row;
}

void SheetPrintout::PageBanner(const Rect& area, const std::string& title) {
    const Rect box{area.left, area.top, area.right, area.top + 3 * L_};
    const std::string row = bannerRow(box.width());
    device_->drawTextInRect(box, row, {HAlign::Left, VAlign::Top, false});
    device_->drawTextInRect(box, row, {HAlign::Left, VAlign::Bottom, false});

    const Rect middle{box.left, box.top + L_, box.right, box.top + 2 * L_};
    const std::string week = formatText("WEEK NO. %d", week_);
    device_->drawTextInRect(middle, "VARNO " + year_, {HAlign::Left, VAlign::Center});
    device_->drawTextInRect(middle, title, {HAlign::Center, VAlign::Center});
    device_->drawTextInRect(middle, week, {HAlign::Right, VAlign::Center});
}

void SheetPrintout::SheetBottomMessage(const Rect& area) {
    if (message_.empty() || page_ != 1)
        return;
    const FontSpec normal = font_;
    font_.height = (font_.height * 3 + 1) / 2;
    font_.width = 2 * C_;
    font_.weight = 700;
    font_.underline = false;
    const FontSpec large = font_;
    const FontHandle previous = device_->selectFont(device_->createFont(font_));
    // Forty characters of the large font are wider than the area: clipped to it, the
    // message would lose both its ends. A message too long is drawn narrower and lower,
    // in proportion, until it fits.
    for (int width = device_->textWidth(message_); width > area.width() && font_.width > 1;
         width = device_->textWidth(message_)) {
        font_.width =
            std::max(1, std::min(font_.width - 1, font_.width * std::max(0, area.width()) / width));
        font_.height = std::max(1, large.height * font_.width / large.width);
        reselectFont();
    }
    device_->drawTextInRect(area, message_, {HAlign::Center, VAlign::Bottom});
    device_->deleteFont(device_->selectFont(previous));
    font_ = normal;
}

void SheetPrintout::setUnderline(bool on) {
    font_.underline = on;
    reselectFont();
}

void SheetPrintout::reselectFont() {
    // The innermost call runs first: the new font is selected before the old one is deleted.
    device_->deleteFont(device_->selectFont(device_->createFont(font_)));
}

} // namespace varno::print
