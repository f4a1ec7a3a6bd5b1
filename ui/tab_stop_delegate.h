// SPDX-License-Identifier: MIT
#pragma once
// Draws list items whose text holds tabs, each tab moving to the next stop. Stops are in
// dialog units (quarter average characters of the list's font); without stops a tab
// moves to the next multiple of eight characters.
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

class QListWidget;

namespace varno::ui {

class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(std::vector<int> tabStops, QObject* parent)
        : QStyledItemDelegate(parent), stops_(std::move(tabStops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Wide enough for the text as painted, at its stops, so that a list scrolls to the
    // end of its widest line.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Pixel x of each piece of a tab-separated text, for a font of this average width.
    std::vector<int> pieceOffsets(const QString& text, int averageCharWidth,
                                  const std::function<int(const QString&)>& widthOf) const;

    // The pixel width of the text as painted in this font: its last piece's end.
    int textWidth(const QString& text, const QFontMetrics& metrics) const;

private:
    std::vector<int> stops_;
};

// How far in from an item's left edge its text starts, as the style draws it; a heading
// painted over the list starts its pieces there.
int itemTextLeft(const QListWidget& list);

} // namespace varno::ui
