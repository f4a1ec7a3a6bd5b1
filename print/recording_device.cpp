// SPDX-License-Identifier: MIT
#include "print/recording_device.h"

namespace varno::print {

namespace {

// Keeps drawing calls in memory instead of printing them, each stamped with the page, font and pen
// in force, for reading back by page. selectFont, setPen and beginPage change the state that
// record() copies, so they must come before the drawing they apply to. Page and document calls can
// be made to fail with set errors. Metrics are computed from the font's spec, so measurements
// repeat exactly: without positive sizes this gives 50, 5, 30 and 40.
FontMetrics defaultMetricsFor(const FontSpec& fontSpec) {
    const int height = fontSpec.height > 0 ? fontSpec.height : 50;
    const int width = fontSpec.width > 0 ? fontSpec.width : height * 3 / 5;
    return {height, height / 10, width, height * 4 / 5};
}

} // namespace

RecordingDevice::RecordingDevice(int lpx, int lpy, Size printable)
    : metricsFor(defaultMetricsFor), lpx_(lpx), lpy_(lpy), printable_(printable) {}

// Texts come in the order they were drawn; lines, moves and rectangles are left out.
std::vector<std::string> RecordingDevice::textsOnPage(int page) const {
    std::vector<std::string> texts;
    for (const Drawn& d : drawn_) {
        if (d.page == page &&
            (d.op == Op::Text || d.op == Op::TabbedText || d.op == Op::TextInRect))
            texts.push_back(d.text);
    }
    return texts;
}

std::vector<RecordingDevice::Drawn> RecordingDevice::drawnOnPage(int page) const {
    std::vector<Drawn> onPage;
    for (const Drawn& d : drawn_) {
        if (d.page == page)
            onPage.push_back(d);
    }
    return onPage;
}

FontSpec RecordingDevice::currentFontSpec() const {
    const auto it = fonts_.find(current_);
    return it == fonts_.end() ? FontSpec{} : it->second;
}

// fonts_ holds live fonts only, while created_ keeps each spec even after its font is deleted.
FontHandle RecordingDevice::createFont(const FontSpec& fontSpec) {
    const FontHandle handle = nextHandle_++;
    fonts_[handle] = fontSpec;
    created_.push_back(fontSpec);
    return handle;
}

// An unknown handle is flagged but still selected. The previous handle is returned so that the
// caller can put it back.
FontHandle RecordingDevice::selectFont(FontHandle font) {
    if (font != DefaultFont && fonts_.count(font) == 0)
        misusedFont_ = true;
    const FontHandle previous = current_;
    current_ = font;
    return previous;
}

// The checks run left to right, so erase is reached only for a font that is neither the default
// nor selected. A second delete of the same handle erases nothing and is flagged as well.
void RecordingDevice::deleteFont(FontHandle font) {
    if (font == DefaultFont || font == current_ || fonts_.erase(font) == 0)
        misusedFont_ = true;
}

FontMetrics RecordingDevice::fontMetrics() const {
    const auto it = fonts_.find(current_);
    return it == fonts_.end() ? defaultFontMetrics : metricsFor(it->second);
}

// Counts bytes, not characters: five bytes at an average width of 30 measure 150.
int RecordingDevice::textWidth(std::string_view text) const {
    return static_cast<int>(text.size()) * fontMetrics().averageCharWidth;
}

// The reference points into drawn_ and may dangle after the next record(), so callers fill in
// their fields at once.
RecordingDevice::Drawn& RecordingDevice::record(Op op) {
    Drawn& d = drawn_.emplace_back();
    d.op = op;
    d.page = page_;
    d.font = currentFontSpec();
    d.pen = pen_;
    return d;
}

void RecordingDevice::drawText(int x, int y, std::string_view text) {
    Drawn& d = record(Op::Text);
    d.x = x;
    d.y = y;
    d.text = text;
}

void RecordingDevice::drawTabbedText(int x, int y, std::string_view text,
                                     const std::vector<int>& stops, int tabOrigin) {
    Drawn& d = record(Op::TabbedText);
    d.x = x;
    d.y = y;
    d.text = text;
    d.stops = stops;
    d.tabOrigin = tabOrigin;
}

void RecordingDevice::drawTextInRect(const Rect& rect, std::string_view text, const TextBox& box) {
    Drawn& d = record(Op::TextInRect);
    d.rect = rect;
    d.text = text;
    d.box = box;
}

Pen RecordingDevice::setPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

void RecordingDevice::moveTo(int x, int y) {
    Drawn& d = record(Op::MoveTo);
    d.x = x;
    d.y = y;
}

// Stores the end point only; the start is that of the move or line recorded before it.
void RecordingDevice::lineTo(int x, int y) {
    Drawn& d = record(Op::LineTo);
    d.x = x;
    d.y = y;
}

void RecordingDevice::drawRectangle(const Rect& rect) {
    record(Op::Rectangle).rect = rect;
}

// The name is kept even when the start fails, but documentBegun_ is then left alone.
PrintError RecordingDevice::beginDocument(const std::string& name) {
    documentName_ = name;
    if (beginDocumentFailure_ != PrintError::None)
        return beginDocumentFailure_;
    documentBegun_ = true;
    return PrintError::None;
}

// Failures are looked up by the number of the page about to begin. A failed page changes neither
// counter, so another try asks for the same number.
PrintError RecordingDevice::beginPage() {
    const int page = pagesBegun_ + 1;
    if (const auto it = beginPageFailures_.find(page); it != beginPageFailures_.end())
        return it->second;
    pagesBegun_ = page;
    page_ = page;
    return PrintError::None;
}

// A page whose end fails is not counted in pagesEnded_.
PrintError RecordingDevice::endPage() {
    if (const auto it = endPageFailures_.find(page_); it != endPageFailures_.end())
        return it->second;
    ++pagesEnded_;
    return PrintError::None;
}

PrintError RecordingDevice::endDocument() {
    documentEnded_ = true;
    return PrintError::None;
}

} // namespace varno::print
