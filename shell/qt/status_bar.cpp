// SPDX-License-Identifier: MIT
#include "shell/qt/status_bar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "ui/geometry.h"
#include "ui/text_codec.h"

namespace varno::shell {
// Paints the status bar from the StatusBarModel, with a second layer of passing texts over the
// stored ones. setText stores in the model and drops the part's passing text, while drawText fills
// only passing_, which has one slot for each part. Both merely ask for a repaint; shownText, which
// prefers the passing text, decides what paintEvent draws, and the end of that paint empties
// passing_. The rectangles are worked out anew from the current width and height, but the bar
// follows its parent's size only when placeInParent is called.
StatusBar::StatusBar(QWidget* parent, std::vector<int> widths)
    : QWidget(parent), model_(std::move(widths)) {
    setObjectName(QStringLiteral("id%1").arg(StatusBarId));
    // "Helv" 8 points, a Swiss variable-pitch face.
    font_ = QFont(QStringLiteral("Helvetica"), 8, QFont::Normal);
    font_.setStyleHint(QFont::SansSerif);
    setFont(font_);
    const QFontMetrics metrics(font_);
    barHeight_ = StatusBarModel::barHeight(metrics.height(), metrics.leading());
    passing_.resize(model_.partCount());
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusBar::repaintPart(std::size_t part) {
    if (part < model_.partCount())
        update(ui::toQRect(model_.partRect(part, width(), height())));
}

int StatusBar::setText(std::size_t part, std::string_view text) {
    // The passing text is dropped whatever the model returns, so it cannot hide the text just
    // stored.
    const int result = model_.setText(part, text);
    if (part < passing_.size())
        passing_[part].reset();
    repaintPart(part);
    return result;
}

int StatusBar::setTextWithNumber(std::size_t part, std::string_view text, std::int32_t number) {
    return setText(part, std::string(text) + std::to_string(number));
}

void StatusBar::drawText(std::size_t part, std::string_view text) {
    if (part >= passing_.size())
        return;
    passing_[part] = std::string(text);
    repaintPart(part);
}

void StatusBar::showStored() {
    for (auto& p : passing_)
        p.reset();
    update();
}

std::string StatusBar::shownText(std::size_t part) const {
    if (part < passing_.size() && passing_[part])
        return *passing_[part];
    return model_.text(part);
}

void StatusBar::placeInParent() {
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QRect client = parent->contentsRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: in a client 440 high
    // from row 0, a bar 20 high starts at 439 + 1 - 20 = 420.
    setGeometry(client.left(), client.bottom() + 1 - barHeight_, client.width(), barHeight_);
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor light = pal.color(QPalette::Light);
    painter.fillRect(rect(), face);
    painter.setPen(shadow);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(light);
    painter.drawLine(0, 1, width() - 1, 1);
    painter.setFont(font_);
    for (std::size_t k = 0; k < model_.partCount(); ++k) {
        const QRect box = ui::toQRect(model_.partRect(k, width(), height()));
        // A sunken box: shadow on the left and top, highlight on the right and bottom.
        painter.setPen(shadow);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(light);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        const QRect textBox = ui::toQRect(model_.textRect(k, width(), height()));
        painter.fillRect(textBox, face);
        const std::string text = shownText(k);
        if (text.empty())
            continue;
        painter.setPen(pal.color(QPalette::ButtonText));
        // The clip cuts a text that is too long at the edge of its own part, so it cannot run into
        // the next one.
        painter.setClipRect(textBox);
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         ui::toQString(text));
        painter.setClipping(false);
    }
    // What was only drawn in passing is gone once the bar has been painted afresh.
    for (auto& p : passing_)
        p.reset();
}

} // namespace varno::shell
