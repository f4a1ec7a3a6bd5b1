// SPDX-License-Identifier: MIT
#pragma once
// What a printout may ask of a printer. Coordinates are device pixels with x = 0 at the
// left edge and y = 0 at the top edge of the printable area. The Qt device paints on a
// QPrinter; tests use RecordingDevice with fixed metrics.
#include "core/colors.h"
#include "core/rect.h"
#include <string>
#include <string_view>
#include <vector>

namespace varno::print {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

using varno::Rect;

enum class Pitch { Default, Fixed, Variable };
enum class FontFamily { DontCare, Roman, Swiss, Modern, Script, Decorative };

// A font as printouts ask for it; height and width in pixels, 0 = the device's choice.
struct FontSpec {
    std::string face;
    int height = 0;
    int width = 0; // average character width
    int weight = 400;
    bool italic = false;
    bool underline = false;
    Pitch pitch = Pitch::Default;
    FontFamily family = FontFamily::DontCare;
    bool operator==(const FontSpec&) const = default;
};

struct FontMetrics {
    int height = 0; // ascent + descent
    int externalLeading = 0;
    int averageCharWidth = 0;
    int ascent = 0;
    bool operator==(const FontMetrics&) const = default;
};

// A font created on a device. 0 is the device's default font, which is never deleted.
using FontHandle = int;
inline constexpr FontHandle DefaultFont = 0;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextBox {
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool clip = true;
    bool expandTabs = false;
    int tabChars = 8; // tab stops every tabChars average characters of the current font
    bool operator==(const TextBox&) const = default;
};

enum class LineStyle { Solid, Dashed };

// How lines and outlines are drawn. Width 0 is the device's own thin line, which every
// printout draws with until it sets a pen of its own.
struct Pen {
    Rgb colour{0, 0, 0};
    int width = 0; // device pixels
    LineStyle style = LineStyle::Solid;
    bool operator==(const Pen&) const = default;
};

// How a job ended. The non-None values map to the texts of the "Print Error" box.
enum class PrintError { None, General, Canceled, SpoolerAborted, DiskFull, OutOfMemory };

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual int pixelsPerInchX() const = 0; // LPX
    virtual int pixelsPerInchY() const = 0; // LPY
    virtual Size printableSize() const = 0;

    virtual FontHandle createFont(const FontSpec& fontSpec) = 0;
    // Makes the font current and returns the one it replaces.
    virtual FontHandle selectFont(FontHandle font) = 0;
    virtual void deleteFont(FontHandle font) = 0;
    // Metrics of the current font.
    virtual FontMetrics fontMetrics() const = 0;
    virtual int textWidth(std::string_view text) const = 0;

    // Text with its top-left corner at (x, y).
    virtual void drawText(int x, int y, std::string_view text) = 0;
    // Tabs jump to the next stop; stops are measured from tabOrigin. No stops means a
    // stop every eight average characters; one stop means a stop every that many pixels.
    virtual void drawTabbedText(int x, int y, std::string_view text, const std::vector<int>& stops,
                                int tabOrigin) = 0;
    // One line of text placed in a rectangle.
    virtual void drawTextInRect(const Rect& rect, std::string_view text, const TextBox& box) = 0;

    // The pen of lineTo and drawRectangle's outline from now on; returns the one it
    // replaces. Text keeps its own colour.
    virtual Pen setPen(const Pen& pen) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Outline in the pen colour, white inside.
    virtual void drawRectangle(const Rect& rect) = 0;
    virtual void setTransparentBackground() = 0;

    virtual PrintError beginDocument(const std::string& name) = 0;
    virtual PrintError beginPage() = 0;
    virtual PrintError endPage() = 0;
    virtual PrintError endDocument() = 0;
    // Throws away what was spooled of the document.
    virtual void abortDocument() = 0;
};

} // namespace varno::print
