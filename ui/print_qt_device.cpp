// SPDX-License-Identifier: MIT
#include "ui/print_qt_device.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QTextOption>
#include <algorithm>

#include "print/tab_stops.h"
#include "ui/colors.h"
#include "ui/geometry.h"
#include "ui/text_codec.h"

namespace varno::ui {

namespace {

// Text is black whatever colour the pen gives the lines.
class TextInk {
public:
    // Remembers the whole pen, as setting a plain colour also replaces its width and style. An
    // inactive painter, or a pen that is black already, is left alone, and changed_ makes the
    // destructor do the same.
    explicit TextInk(QPainter& painter)
        : painter_(painter), linePen_(painter.pen()),
          changed_(painter.isActive() && linePen_.color() != QColor(Qt::black)) {
        if (changed_)
            painter_.setPen(QColor(Qt::black));
    }
    ~TextInk() {
        if (changed_)
            painter_.setPen(linePen_);
    }
    // A copy would put the line pen back a second time, possibly while text is still being drawn.
    TextInk(const TextInk&) = delete;
    TextInk& operator=(const TextInk&) = delete;

private:
    QPainter& painter_;
    QPen linePen_;
    bool changed_;
};

} // namespace

// A face name wins over the family. Without one, families other than Roman and Swiss go by pitch:
// Arial when variable, otherwise Courier New.
QString fontFamilyFor(const print::FontSpec& fontSpec) {
    if (!fontSpec.face.empty())
        return toQString(fontSpec.face);
    switch (fontSpec.family) {
    case print::FontFamily::Roman:
        return QStringLiteral("Times New Roman");
    case print::FontFamily::Swiss:
        return QStringLiteral("Arial");
    default:
        return fontSpec.pitch == print::Pitch::Variable ? QStringLiteral("Arial")
                                                        : QStringLiteral("Courier New");
    }
}

print::FontSpec defaultPrinterFont(int lpy) {
    print::FontSpec fontSpec;
    fontSpec.face = "Courier New";
    // Integer arithmetic from left to right: at 600 lines per inch, 6000 / 72 gives 83, and 83 *
    // 2320 / 2048 gives 94.
    fontSpec.height = lpy * 10 / 72 * 2320 / 2048; // ten points of em, as a cell height
    fontSpec.pitch = print::Pitch::Fixed;
    fontSpec.family = print::FontFamily::Modern;
    return fontSpec;
}

// painter_ refers to the device's own painter, which stays inactive until beginDocument. Fonts can
// be made and measured before that, because metrics are taken from target_.
QtPrintDevice::QtPrintDevice(QPrinter& printer)
    : target_(printer), printer_(&printer), painter_(ownPainter_) {
    defaultFont_ = qfont(defaultPrinterFont(resolution()));
}

// The painter must already be painting, since its device is dereferenced here. It stays the
// caller's: the state saved here is restored in the destructor, so saves and restores in between
// must balance.
QtPrintDevice::QtPrintDevice(QPainter& painter) : target_(*painter.device()), painter_(painter) {
    defaultFont_ = qfont(defaultPrinterFont(resolution()));
    painter_.save();
    painter_.setBackgroundMode(Qt::TransparentMode);
    applyPen();
    applyFont();
}

// A borrowed painter gets its state back but is not ended; the device's own painter is ended if a
// document is still open.
QtPrintDevice::~QtPrintDevice() {
    if (!printer_)
        painter_.restore();
    else if (painter_.isActive())
        painter_.end();
}

int QtPrintDevice::resolution() const {
    return printer_ ? printer_->resolution() : target_.logicalDpiY();
}

QFont QtPrintDevice::qfont(const print::FontSpec& fontSpec) const {
    QFont font(fontFamilyFor(fontSpec));
    font.setStyleHint(fontSpec.pitch == print::Pitch::Fixed ||
                              fontSpec.family == print::FontFamily::Modern
                          ? QFont::TypeWriter
                      : fontSpec.family == print::FontFamily::Roman ? QFont::Serif
                                                                    : QFont::SansSerif);
    font.setFixedPitch(fontSpec.pitch == print::Pitch::Fixed);
    // Weights outside the range are pulled to its ends, so an unset 0 becomes 100.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(fontSpec.weight, 100, 900)));
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setKerning(false);
    // A requested height is the cell (ascent plus descent), as the sheets measure lines;
    // Qt sizes the em, so scale by what the face reports.
    const int cell = fontSpec.height > 0 ? fontSpec.height : resolution() / 6;
    // The first size is a trial. With a cell of 100 whose face reports a height of 113, the size
    // becomes 100 * 100 / 113 = 88, which brings the reported height close to 100. Without a
    // requested height the cell is a sixth of an inch. Neither size may drop below 1, as Qt takes
    // only positive pixel sizes.
    font.setPixelSize(std::max(1, cell));
    const QFontMetrics probe(font, &target_);
    if (probe.height() > 0)
        font.setPixelSize(std::max(1, cell * cell / probe.height()));
    // Measured after the height is settled, since the average width changes with it. A wanted
    // width of 12 against a natural 10 gives a stretch of 120 percent; a width of 0 keeps the
    // face's own proportions.
    if (fontSpec.width > 0) {
        const QFontMetrics natural(font, &target_);
        const int average = natural.averageCharWidth();
        if (average > 0)
            font.setStretch(std::clamp(fontSpec.width * 100 / average, 1, 4000));
    }
    return font;
}

// A handle without an entry, the default one included, means the default font.
QFont QtPrintDevice::currentQFont() const {
    const auto it = fonts_.find(current_);
    return it == fonts_.end() ? defaultFont_ : it->second;
}

int QtPrintDevice::pixelsPerInchX() const {
    return target_.logicalDpiX();
}

int QtPrintDevice::pixelsPerInchY() const {
    return target_.logicalDpiY();
}

print::Size QtPrintDevice::printableSize() const {
    return {target_.width(), target_.height()};
}

// Handles count upwards and a deleted one is not handed out again, so widths cached under a handle
// cannot be taken for those of a later font.
print::FontHandle QtPrintDevice::createFont(const print::FontSpec& fontSpec) {
    const print::FontHandle handle = nextHandle_++;
    fonts_[handle] = qfont(fontSpec);
    return handle;
}

// An unknown handle selects the default font. The handle returned lets the caller put the former
// font back.
print::FontHandle QtPrintDevice::selectFont(print::FontHandle font) {
    const print::FontHandle previous = current_;
    current_ = (font == print::DefaultFont || fonts_.count(font)) ? font : print::DefaultFont;
    applyFont();
    return previous;
}

// Deleting the selected font does nothing, so the caller has to select another one first. The
// widths cached for a font go with it.
void QtPrintDevice::deleteFont(print::FontHandle font) {
    if (font != current_) {
        fonts_.erase(font);
        widths_.erase(font);
    }
}

// While the painter is inactive the choice lives only in current_; beginDocument applies it once
// painting has started.
void QtPrintDevice::applyFont() {
    if (painter_.isActive())
        painter_.setFont(currentQFont());
}

print::FontMetrics QtPrintDevice::fontMetrics() const {
    const QFontMetrics metrics(currentQFont(), &target_);
    // A face may report a negative leading, which would pull lines into each other; it counts as
    // 0.
    return {metrics.height(), std::max(0, metrics.leading()), metrics.averageCharWidth(),
            metrics.ascent()};
}

// The widths are filed under the selected font's handle, so metrics must belong to that font. Each
// different text is measured once and its width kept until the font is deleted.
int QtPrintDevice::measuredWidth(const QFontMetrics& metrics, std::string_view text) const {
    std::unordered_map<std::string, int>& widths = widths_[current_];
    const auto known = widths.find(std::string(text));
    if (known != widths.end())
        return known->second;
    const int width = metrics.horizontalAdvance(toQString(text));
    widths.emplace(std::string(text), width);
    return width;
}

int QtPrintDevice::textWidth(std::string_view text) const {
    return measuredWidth(QFontMetrics(currentQFont(), &target_), text);
}

void QtPrintDevice::drawText(int x, int y, std::string_view text) {
    const TextInk ink(painter_);
    const QFontMetrics metrics(currentQFont(), &target_);
    // y is the top of the line, while QPainter places text by its baseline, hence the ascent.
    painter_.drawText(QPoint(x, y + metrics.ascent()), toQString(text));
}

void QtPrintDevice::drawTabbedText(int x, int y, std::string_view text,
                                   const std::vector<int>& stops, int tabOrigin) {
    const TextInk ink(painter_);
    const QFontMetrics metrics(currentQFont(), &target_);
    // The default distance between tab stops is eight average characters.
    const int step = 8 * metrics.averageCharWidth();
    const auto widthOf = [this, &metrics](std::string_view piece) {
        return measuredWidth(metrics, piece);
    };
    for (const print::TabbedPiece& piece :
         print::tabbedPieces(text, x, stops, tabOrigin, step, widthOf))
        painter_.drawText(QPoint(piece.x, y + metrics.ascent()), toQString(piece.text));
}

void QtPrintDevice::drawTextInRect(const print::Rect& rect, std::string_view text,
                                   const print::TextBox& box) {
    const TextInk ink(painter_);
    // The rectangle excludes its right and bottom edges, while a QRect made from two corners
    // includes both: left 10 and right 20 become columns 10 to 19, a width of 10.
    const QRect r(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    Qt::Alignment align = box.horizontal == print::HAlign::Left     ? Qt::AlignLeft
                          : box.horizontal == print::HAlign::Center ? Qt::AlignHCenter
                                                                    : Qt::AlignRight;
    align |= box.vertical == print::VAlign::Top      ? Qt::AlignTop
             : box.vertical == print::VAlign::Center ? Qt::AlignVCenter
                                                     : Qt::AlignBottom;
    int flags = static_cast<int>(align) | Qt::TextSingleLine;
    if (!box.clip)
        flags |= Qt::TextDontClip;
    QString q = toQString(text);
    if (box.expandTabs) {
        flags |= Qt::TextExpandTabs;
        const QFontMetrics metrics(currentQFont(), &target_);
        QTextOption option;
        // The stops lie tabChars average characters apart: 8 characters of 10 pixels put them
        // every 80 pixels.
        option.setTabStopDistance(box.tabChars * metrics.averageCharWidth());
        // Saved so that the clip set below ends with this text.
        painter_.save();
        if (box.clip)
            painter_.setClipRect(r);
        option.setAlignment(align);
        option.setWrapMode(QTextOption::NoWrap);
        painter_.drawText(QRectF(r), q, option);
        painter_.restore();
        return;
    }
    painter_.drawText(r, flags, q);
}

// The pen is remembered even while no document is open, and the one returned lets the caller
// restore it.
print::Pen QtPrintDevice::setPen(const print::Pen& pen) {
    const print::Pen previous = pen_;
    pen_ = pen;
    applyPen();
    return previous;
}

// Without an active painter pen_ just waits for beginDocument. A width of 0 becomes 600 / 200 = 3
// pixels at 600 per inch, and 1 pixel at 96, where the division gives 0.
void QtPrintDevice::applyPen() {
    if (!painter_.isActive())
        return;
    QPen pen(toQColor(pen_.colour));
    // Lines a hair wide on paper are hard to see: the device's own line is about a third
    // of a point.
    pen.setWidth(pen_.width > 0 ? pen_.width : std::max(1, pixelsPerInchX() / 200));
    if (pen_.style == print::LineStyle::Dashed) {
        // Flat ends keep the gaps open; other caps would lengthen each dash into them.
        pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
    } else if (pen_.width > 0) {
        // A broad line drawn segment by segment: round ends join the segments smoothly.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
}

void QtPrintDevice::moveTo(int x, int y) {
    penPosition_ = QPoint(x, y);
}

// Draws from the position left by the last moveTo or lineTo and moves there, so a run of calls
// gives a connected line.
void QtPrintDevice::lineTo(int x, int y) {
    painter_.drawLine(penPosition_, QPoint(x, y));
    penPosition_ = QPoint(x, y);
}

void QtPrintDevice::drawRectangle(const print::Rect& rect) {
    painter_.save();
    // The inside is filled with white, covering what was drawn there before, so a frame has to
    // come before its contents. The outline uses the current pen.
    painter_.setBrush(Qt::white);
    painter_.drawRect(toQRect(rect));
    painter_.restore();
}

void QtPrintDevice::setTransparentBackground() {
    if (painter_.isActive())
        painter_.setBackgroundMode(Qt::TransparentMode);
}

// With a borrowed painter the document is already under way, so there is nothing to start. The
// name is set before begin, which starts the job. Pen, background mode and font follow it, because
// begin resets the painter to its defaults.
print::PrintError QtPrintDevice::beginDocument(const std::string& name) {
    if (!printer_)
        return print::PrintError::None;
    printer_->setDocName(toQString(name));
    if (!painter_.begin(printer_))
        return print::PrintError::General;
    applyPen();
    painter_.setBackgroundMode(Qt::TransparentMode);
    applyFont();
    pagesBegun_ = 0;
    return print::PrintError::None;
}

// The count goes up with every call for a printer: the first finds 0 and asks for no sheet, the
// second finds 1 and does.
print::PrintError QtPrintDevice::beginPage() {
    // QPainter starts on the first page; every later page needs a new sheet.
    if (printer_ && pagesBegun_++ > 0 && !printer_->newPage())
        return print::PrintError::General;
    applyFont();
    return print::PrintError::None;
}

// Turns no page, as beginPage does that; it only reports what has become of the job.
print::PrintError QtPrintDevice::endPage() {
    if (!printer_)
        return print::PrintError::None;
    return printer_->printerState() == QPrinter::Error     ? print::PrintError::General
           : printer_->printerState() == QPrinter::Aborted ? print::PrintError::SpoolerAborted
                                                           : print::PrintError::None;
}

print::PrintError QtPrintDevice::endDocument() {
    if (!printer_)
        return print::PrintError::None;
    // The painter ends first, so that the state read below covers the finishing of the job too.
    if (!painter_.end())
        return print::PrintError::General;
    return printer_->printerState() == QPrinter::Error ? print::PrintError::General
                                                       : print::PrintError::None;
}

void QtPrintDevice::abortDocument() {
    if (!printer_)
        return;
    // The job is aborted before the painter ends, since ending it first would finish the document
    // normally.
    printer_->abort();
    if (painter_.isActive())
        painter_.end();
}

} // namespace varno::ui
