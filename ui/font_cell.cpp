// SPDX-License-Identifier: MIT
#include "ui/font_cell.h"

#include <QFontMetrics>
#include <algorithm>

namespace varno::ui {

int pixelSizeForCell(QFont font, int cellHeight) {
    // Every size measured loads the font once more. A font's height grows almost in
    // proportion to its size, so one measurement points at the size to try and only its
    // neighbours are measured after it.
    const auto heightAt = [&font](int pixelSize) {
        font.setPixelSize(pixelSize);
        return QFontMetrics(font).height();
    };
    int size = std::max(1, cellHeight);
    if (const int full = heightAt(size); full > cellHeight)
        size = std::max(1, size * cellHeight / full);
    while (size > 1 && heightAt(size) > cellHeight)
        --size;
    while (size < cellHeight && heightAt(size + 1) <= cellHeight)
        ++size;
    return size;
}

} // namespace varno::ui
