// SPDX-License-Identifier: MIT
#pragma once
// A printer for tests: fixed resolution and font metrics, and a record of every drawing
// call with the page it fell on and the font and pen that were current. Failures can be
// injected at a given page to exercise the error paths of a job.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "print/print_device.h"

namespace varno::print {

class RecordingDevice : public PrintDevice {
public:
    enum class Op { Text, TabbedText, TextInRect, MoveTo, LineTo, Rectangle };

    struct Drawn {
        Op op = Op::Text;
        int page = 0; // 1-based within the document; 0 before the first page began
        int x = 0;
        int y = 0;
        std::string text;
        Rect rect;
        TextBox box;
        std::vector<int> stops;
        int tabOrigin = 0;
        FontSpec font; // the font current when it was drawn
        Pen pen;       // the pen current when it was drawn
    };

    // 300 pixels per inch both ways; 8 by 10.5 inches printable.
    RecordingDevice(int lpx = 300, int lpy = 300, Size printable = {2400, 3150});

    // What a created font reports. By default: the requested height (50 when 0) with an
    // external leading of a tenth of it, and the requested width (three fifths of the
    // height when 0) as average character width.
    std::function<FontMetrics(const FontSpec&)> metricsFor;
    // The default font: 40 high, 10 external leading, 25 wide.
    FontMetrics defaultFontMetrics{40, 10, 25, 32};

    // Makes beginPage (or endPage) of the given page report the error.
    void failBeginPage(int page, PrintError error) { beginPageFailures_[page] = error; }
    void failEndPage(int page, PrintError error) { endPageFailures_[page] = error; }
    void failBeginDocument(PrintError error) { beginDocumentFailure_ = error; }

    const std::vector<Drawn>& drawn() const { return drawn_; }
    // The texts drawn on one page, in drawing order.
    std::vector<std::string> textsOnPage(int page) const;
    std::vector<Drawn> drawnOnPage(int page) const;
    int pagesBegun() const { return pagesBegun_; }
    int pagesEnded() const { return pagesEnded_; }
    const std::string& documentName() const { return documentName_; }
    bool documentBegun() const { return documentBegun_; }
    bool documentEnded() const { return documentEnded_; }
    bool aborted() const { return aborted_; }
    bool transparent() const { return transparent_; }
    // Fonts created and not yet deleted; each font asked for, in order.
    int liveFonts() const { return static_cast<int>(fonts_.size()); }
    const std::vector<FontSpec>& createdFonts() const { return created_; }
    FontHandle currentFont() const { return current_; }
    FontSpec currentFontSpec() const;
    const Pen& currentPen() const { return pen_; }
    // Set when a font was deleted while selected, or an unknown handle was used.
    bool misusedFont() const { return misusedFont_; }

    int pixelsPerInchX() const override { return lpx_; }
    int pixelsPerInchY() const override { return lpy_; }
    Size printableSize() const override { return printable_; }
    FontHandle createFont(const FontSpec& fontSpec) override;
    FontHandle selectFont(FontHandle font) override;
    void deleteFont(FontHandle font) override;
    FontMetrics fontMetrics() const override;
    int textWidth(std::string_view text) const override;
    void drawText(int x, int y, std::string_view text) override;
    void drawTabbedText(int x, int y, std::string_view text, const std::vector<int>& stops,
                        int tabOrigin) override;
    void drawTextInRect(const Rect& rect, std::string_view text, const TextBox& box) override;
    Pen setPen(const Pen& pen) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void drawRectangle(const Rect& rect) override;
    void setTransparentBackground() override { transparent_ = true; }
    PrintError beginDocument(const std::string& name) override;
    PrintError beginPage() override;
    PrintError endPage() override;
    PrintError endDocument() override;
    void abortDocument() override { aborted_ = true; }

private:
    Drawn& record(Op op);

    int lpx_;
    int lpy_;
    Size printable_;
    std::map<FontHandle, FontSpec> fonts_;
    std::vector<FontSpec> created_;
    FontHandle current_ = DefaultFont;
    FontHandle nextHandle_ = 1;
    bool misusedFont_ = false;
    Pen pen_;
    std::vector<Drawn> drawn_;
    std::map<int, PrintError> beginPageFailures_;
    std::map<int, PrintError> endPageFailures_;
    PrintError beginDocumentFailure_ = PrintError::None;
    int pagesBegun_ = 0;
    int pagesEnded_ = 0;
    int page_ = 0;
    std::string documentName_;
    bool documentBegun_ = false;
    bool documentEnded_ = false;
    bool aborted_ = false;
    bool transparent_ = false;
};

} // namespace varno::print
