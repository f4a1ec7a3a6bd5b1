// SPDX-License-Identifier: MIT
#pragma once
// The printer device on Qt: draws a printout on a QPrinter (a real printer through the
// system's print system, a PDF file, or a print preview), or the same drawing with a
// painter on any other paint device (a window's client area, an image), so a window can
// show what its printout prints. Coordinates are the device's pixels with the origin at
// the top left of the printable area (of the painter's device).
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <map>
#include <string>
#include <unordered_map>

#include "print/print_device.h"

class QPrinter;

namespace varno::ui {

// The families asked for: fontconfig resolves the usual Windows names to installed
// metric-compatible fonts (Courier New to Liberation Mono, and so on).
QString fontFamilyFor(const print::FontSpec& fontSpec);
// The printer's default font for line lists: a fixed-pitch ten-point face, since the
// listings line their columns up with spaces.
print::FontSpec defaultPrinterFont(int lpy);

class QtPrintDevice : public print::PrintDevice {
public:
    explicit QtPrintDevice(QPrinter& printer);
    // Paints with a painter already begun, in its device's pixels and resolution. A
    // window has no document or pages: those calls succeed and do nothing. The painter's
    // state is restored when the device goes.
    explicit QtPrintDevice(QPainter& painter);
    ~QtPrintDevice() override;
    QtPrintDevice(const QtPrintDevice&) = delete;
    QtPrintDevice& operator=(const QtPrintDevice&) = delete;

    // The QFont a description becomes on this printer (for tests and the preview).
    QFont qfont(const print::FontSpec& fontSpec) const;
    QFont currentQFont() const;

    int pixelsPerInchX() const override;
    int pixelsPerInchY() const override;
    print::Size printableSize() const override;
    print::FontHandle createFont(const print::FontSpec& fontSpec) override;
    print::FontHandle selectFont(print::FontHandle font) override;
    void deleteFont(print::FontHandle font) override;
    print::FontMetrics fontMetrics() const override;
    int textWidth(std::string_view text) const override;
    void drawText(int x, int y, std::string_view text) override;
    void drawTabbedText(int x, int y, std::string_view text, const std::vector<int>& stops,
                        int tabOrigin) override;
    void drawTextInRect(const print::Rect& rect, std::string_view text,
                        const print::TextBox& box) override;
    print::Pen setPen(const print::Pen& pen) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void drawRectangle(const print::Rect& rect) override;
    void setTransparentBackground() override;
    print::PrintError beginDocument(const std::string& name) override;
    print::PrintError beginPage() override;
    print::PrintError endPage() override;
    print::PrintError endDocument() override;
    void abortDocument() override;

private:
    // The resolution fonts are sized for: the printer's own, else the device's.
    int resolution() const;
    // The width of a text in the current font. A sheet measures the same few texts
    // (cells, names, numbers) again and again, and each measure shapes the text anew, so
    // each font keeps the widths it has measured.
    int measuredWidth(const QFontMetrics& metrics, std::string_view text) const;
    void applyFont();
    void applyPen();

    QPaintDevice& target_;
    QPrinter* printer_ = nullptr; // null when painting with someone else's painter
    QPainter ownPainter_;
    QPainter& painter_;
    print::Pen pen_;
    std::map<print::FontHandle, QFont> fonts_;
    mutable std::map<print::FontHandle, std::unordered_map<std::string, int>> widths_;
    QFont defaultFont_;
    print::FontHandle current_ = print::DefaultFont;
    print::FontHandle nextHandle_ = 1;
    QPoint penPosition_;
    int pagesBegun_ = 0;
};

} // namespace varno::ui
