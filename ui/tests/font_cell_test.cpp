// SPDX-License-Identifier: MIT
// Fitting a title font to a cell height: the largest pixel size whose height fits,
// whatever size the first measurement points at.
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "ui/font_cell.h"

namespace varno::ui {
namespace {

int heightAt(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

QFont titleFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    font.setUnderline(true);
    return font;
}

TEST(PixelSizeForCell, IsTheLargestSizeThatFits) {
    const QFont fonts[] = {titleFont(), QFont(QStringLiteral("Helvetica")), QFont()};
    for (const QFont& font : fonts) {
        for (const int cell : {6, 12, 23, 36, 46, 55, 80}) {
            const int size = pixelSizeForCell(font, cell);
            const std::string where = font.family().toStdString() + " " + std::to_string(cell);
            EXPECT_LE(size, cell) << where;
            EXPECT_LE(heightAt(font, size), cell) << where;
            if (size < cell) {
                EXPECT_GT(heightAt(font, size + 1), cell) << where;
            }
        }
    }
}

TEST(PixelSizeForCell, ACellTooSmallForAnySizeGivesOne) {
    for (const int cell : {1, 0, -3})
        EXPECT_EQ(pixelSizeForCell(titleFont(), cell), 1) << cell;
}

} // namespace
} // namespace varno::ui
