// SPDX-License-Identifier: MIT
#include "ui/tab_stop_delegate.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

namespace varno::ui {

// Lays out and paints list items as tab-separated pieces, each at its own pixel offset. The
// offsets are worked out in one place, from the text, the average character width and a function
// that measures a piece. Painting and the width given to the list both use them, so the scroll
// range agrees with what is drawn. The style still draws everything of the item but its text. A
// separate function asks the style where item text begins, for callers that must line up with it.
std::vector<int>
TabStopDelegate::pieceOffsets(const QString& text, int averageCharWidth,
                              const std::function<int(const QString&)>& widthOf) const {
    std::vector<int> offsets;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    int x = 0;
    std::size_t nextStop = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // The first stop past the end of the text so far.
            int stopX = -1;
            // nextStop lives across pieces, so a stop once passed is not tried again and the stops
            // must be in ascending order. With stops 20 and 40 and a width of 8 they lie at 40 and
            // 80 pixels; text ending at 45 goes on at 80.
            while (nextStop < stops_.size()) {
                // Multiplying before dividing keeps the quarters: stop 10 at width 7 gives 17
                // pixels.
                int candidate = stops_[nextStop++] * averageCharWidth / 4;
                if (candidate > x) {
                    stopX = candidate;
                    break;
                }
            }
            if (stopX < 0) {
                int every = 8 * averageCharWidth;
                // Always moves on, even from an exact multiple: at width 8 the step is 64, so 64
                // goes to 128. A width of 0 would divide by zero, so x then stays put.
                stopX = every > 0 ? (x / every + 1) * every : x;
            }
            x = stopX;
        }
        offsets.push_back(x);
        x += widthOf(pieces[i]);
    }
    return offsets;
}

int TabStopDelegate::textWidth(const QString& text, const QFontMetrics& metrics) const {
    const std::vector<int> offsets =
        pieceOffsets(text, metrics.averageCharWidth(),
                     [&](const QString& s) { return metrics.horizontalAdvance(s); });
    // Splitting gives at least one piece even for an empty text, so back() is valid.
    return offsets.back() + metrics.horizontalAdvance(text.section(QLatin1Char('\t'), -1));
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!opt.text.contains(QLatin1Char('\t')))
        return size;
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    // The margin is added on both sides of the text; the style's own width is kept when it is
    // larger.
    size.setWidth(std::max(size.width(), textWidth(opt.text, QFontMetrics(opt.font)) + 2 * margin));
    return size;
}

int itemTextLeft(const QListWidget& list) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.font = list.font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("W");
    option.rect = list.count() > 0
                      ? list.visualItemRect(list.item(0))
                      : QRect(0, 0, list.viewport()->width(), list.fontMetrics().height());
    return list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list).left() -
           option.rect.left();
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text removed the style draws just the background, selection and the like; otherwise
    // it would paint the tabbed text under the pieces.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QFontMetrics fm(opt.font);
    const std::vector<int> offsets = pieceOffsets(
        text, fm.averageCharWidth(), [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    const QStringList pieces = text.split(QLatin1Char('\t'));
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    QColor ink = opt.palette.color(QPalette::Text);
    // Selection wins over an item's own colour, which might be unreadable on the highlight.
    if (opt.state & QStyle::State_Selected)
        ink = opt.palette.color(QPalette::HighlightedText);
    else if (index.data(Qt::ForegroundRole).isValid())
        ink = index.data(Qt::ForegroundRole).value<QBrush>().color();
    painter->setPen(ink);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Only the left edge moves, so all pieces share one vertical centre.
        QRect r = textRect.adjusted(offsets[static_cast<std::size_t>(i)], 0, 0, 0);
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    }
    painter->restore();
}

} // namespace varno::ui
