#pragma once
// Draws list items whose text holds tabs, each tab moving to the next stop. Stops are in
// dialog units (quarter average characters of the list's font); without stops a tab
// moves to the next multiple of eight characters.
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

namespace varno::ui {

class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(std::vector<int> tabStops, QObject* parent)
        : QStyledItemDelegate(parent), stops_(std::move(tabStops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Pixel x of each piece of a tab-separated text, for a font of this average width.
    std::vector<int> pieceOffsets(const QString& text, int averageCharWidth,
                                  const std::function<int(const QString&)>& widthOf) const;

private:
    std::vector<int> stops_;
};

} // namespace varno::ui
