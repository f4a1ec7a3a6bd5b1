// SPDX-License-Identifier: MIT
#include "shell/main_layout.h"

#include <gtest/gtest.h>

namespace varno::shell {
namespace {

// Checks the main window's geometry as plain arithmetic, without opening a window: title font by
// screen width, frame by screen size and caption height, then the button column and its frame
// inside the client area. The last test feeds the computed minimum size back into the layout. Here
// the steps are tried on both sides: 798 and 799, 1199 and 1200.
TEST(MainLayout, ScreenWidthChoosesTheTitleFont) {
    struct Case {
        int screenWidth;
        int fontHeight;
    };
    for (const Case c : {Case{640, 36}, Case{798, 36}, Case{799, 46}, Case{1024, 46},
                         Case{1199, 46}, Case{1200, 55}, Case{1920, 55}})
        EXPECT_EQ(titleFontHeight(c.screenWidth), c.fontHeight) << c.screenWidth;
}

// For 1024 x 768 the left edge is 1024 / 4 = 256 and the top (768 - 440) / 2 = 164.
TEST(MainLayout, WindowTakesTheMiddleHalfOfTheScreen) {
    // Caption bar 20: 7 x 20 + 300 = 440 high.
    EXPECT_EQ(mainWindowFrame(1024, 768, 20), (Rect{256, 164, 768, 604}));
    EXPECT_EQ(mainWindowFrame(1024, 768, 20).width(), 512);
    EXPECT_EQ(statusPartZeroWidth(512), 190);
    // Odd sizes divide as integers.
    EXPECT_EQ(mainWindowFrame(1023, 767, 19), (Rect{255, 167, 766, 600}));
}

// The nine buttons are 30 high and touch: the last starts at 68 + 8 x 30 = 308. The frame lies 4
// pixels outside the column.
TEST(MainLayout, ColumnIsCentredBelowTheTitleInsideItsFrame) {
    const MainLayout layout = layoutMainWindow(500, 45); // 1.5 x 45 = 67.5 rounds to 68
    EXPECT_EQ(layout.column, (Rect{166, 68, 334, 338}));
    EXPECT_EQ(layout.button(0), (Rect{166, 68, 334, 98}));
    EXPECT_EQ(layout.button(8), (Rect{166, 308, 334, 338}));
    EXPECT_EQ(layout.frame, (Rect{162, 64, 338, 342}));
    EXPECT_EQ(layout.frame.height(), FrameHeight);
}

// Shrunk to its minimum, the window still shows the frame with its pen and every
// button above the status bar.
TEST(MainLayout, SmallestClientKeepsTheFrameAboveTheStatusBar) {
    for (int title : {36, 46, 55})
        for (int bar : {18, 24, 40}) {
            SCOPED_TRACE(::testing::Message() << title << " " << bar);
            const Rect min = mainClientMinimum(title, bar);
            const MainLayout layout = layoutMainWindow(min.width(), title);
            // The pen is centred on the frame's edge; an odd width rounds up to cover its wider
            // half.
            const int halfPen = (FramePenWidth + 1) / 2;
            EXPECT_GE(layout.frame.left - halfPen, 0);
            EXPECT_LE(layout.frame.right + halfPen, min.width());
            EXPECT_LE(layout.frame.bottom + halfPen, min.height() - bar);
            EXPECT_LE(layout.button(ButtonRows - 1).bottom, min.height() - bar);
        }
}

} // namespace
} // namespace varno::shell
