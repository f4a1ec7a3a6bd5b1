/*
 * Sets up the font and measures shared by the weekly sheets and draws their banner and bottom
 * message. setPrintParams must run first, because it stores the device and derives L and C, on
 * which the areas and the banner depend. printPage then selects a font made from font_, calls the
 * sheet's own printSheetPage and puts the earlier font back. A change to font_ lasts into later
 * pages unless it is undone.
 */
#include "print/sheet_printout.h"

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

void SheetPrintout::setPrintParams(PrintDevice& device, Size) {
    device_ = &device;
    font_ = SheetFont(device.pixelsPerInchX(), device.pixelsPerInchY());
    const FontHandle sheetFont = device.createFont(font_);
    const FontHandle previous = device.selectFont(sheetFont);
    const FontMetrics metrics = device.fontMetrics();
    L_ = metrics.height + metrics.externalLeading;
    C_ = metrics.averageCharWidth;
    // The font is deselected before it is deleted; only its measures are kept.
    device.selectFont(previous);
    device.deleteFont(sheetFont);
    device.setTransparentBackground();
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
    const int lpx = device_->pixelsPerInchX();
    const int lpy = device_->pixelsPerInchY();
    return {2 * C_, lpy / 2, 8 * lpx, bottom};
}

Rect SheetPrintout::pickSheetArea() const {
    const int lpy = device_->pixelsPerInchY();
    return pageArea(lpy / 4 + 10 * lpy);
}

Rect SheetPrintout::tallySheetArea() const {
    const int lpy = device_->pixelsPerInchY();
    return pageArea(lpy / 2 + 10 * lpy);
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
    // Half as high again, rounded up: 50 becomes 75 and 25 becomes 38.
    font_.height = (font_.height * 3 + 1) / 2;
    font_.width = 2 * C_;
    font_.weight = 700;
    font_.underline = false;
    const FontHandle large = device_->createFont(font_);
    const FontHandle previous = device_->selectFont(large);
    device_->drawTextInRect(area, message_, {HAlign::Center, VAlign::Bottom});
    device_->selectFont(previous);
    device_->deleteFont(large);
    // Later fonts are made from font_, so the sheet's own description must be back by then.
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
