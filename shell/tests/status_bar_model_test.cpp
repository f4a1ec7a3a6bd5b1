// SPDX-License-Identifier: MIT
#include "shell/status_bar_model.h"

#include <gtest/gtest.h>

#include <string>

namespace varno::shell {
namespace {

// The main window's bar: part 0 of width 190, part 1 taking the rest.
class MainStatusBar : public ::testing::Test {
protected:
    // Each test gets a fresh bar, so it starts with an empty store of 512 free bytes.
    StatusBarModel bar{{190, 0}};
};

TEST_F(MainStatusBar, ClearingTheHintLeavesOnlyTheWeekTextAndOneTerminator) {
    ASSERT_EQ(bar.setText(0, "1995 NFL Week 3"), 15);
    ASSERT_EQ(bar.setText(1, "Record players' picks"), 21);
    // An empty text is still stored as its terminator: 16 bytes for the week text plus 1 make 17,
    // and the part still counts as having text.
    ASSERT_EQ(bar.setText(1, ""), 0);
    // The length is given because a string built from the bare literal would end at the first
    // null.
    EXPECT_EQ(bar.storeContents(), std::string("1995 NFL Week 3\0\0", 17));
    EXPECT_EQ(bar.freeCount(), 512u - 17u);
    EXPECT_TRUE(bar.hasText(1));
}

TEST_F(MainStatusBar, RepeatedSetsGiveBackTheOldTextFirst) {
    // A hint takes 201 bytes with its terminator, so if old texts stayed in the store, the third
    // round would need 603 bytes for hints alone and overflow it.
    const std::string hint(200, 'h');
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(bar.setText(1, hint), 200) << "set " << i;
        ASSERT_EQ(bar.setTextWithNumber(0, "1995 NFL Week ", i % 17 + 1),
                  i % 17 + 1 < 10 ? 15 : 16);
    }
    EXPECT_EQ(bar.text(1), hint);
}

TEST_F(MainStatusBar, TakingOutAnEarlierTextKeepsTheLaterOnesReadable) {
    bar.setText(0, "first");
    bar.setText(1, "second");
    // The old text is cut out, the later one moves to the front, and the new text goes on the end:
    // 7 + 20 = 27 bytes.
    bar.setText(0, "a longer first text");
    EXPECT_EQ(bar.text(1), "second");
    EXPECT_EQ(bar.text(0), "a longer first text");
    EXPECT_EQ(bar.storeContents(), std::string("second\0a longer first text\0", 27));
}

TEST_F(MainStatusBar, TextThatWouldFillTheWholeStoreIsRefused) {
    struct Case {
        std::size_t length;
        int result;
    };
    // One byte must stay free: 510 characters and a terminator use 511 bytes and fit, while 511
    // characters would use all 512.
    for (const Case c : {Case{510, 510}, Case{511, StatusStoreFull}, Case{600, StatusStoreFull}}) {
        StatusBarModel fresh{{190, 0}};
        EXPECT_EQ(fresh.setText(1, std::string(c.length, 'x')), c.result) << c.length;
        EXPECT_EQ(fresh.hasText(1), c.result != StatusStoreFull) << c.length;
    }
    // A refused text also drops what the part held before.
    bar.setText(1, "hint");
    EXPECT_EQ(bar.setText(1, std::string(511, 'x')), StatusStoreFull);
    std::string out = "stale";
    EXPECT_EQ(bar.getText(1, out), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(bar.freeCount(), 512u);
}

TEST_F(MainStatusBar, PartsThatDoNotExistHoldNothing) {
    // The result 0 is the same as for an empty text, so it does not tell a caller that the part is
    // missing.
    EXPECT_EQ(bar.setText(2, "nowhere"), 0);
    std::string out;
    EXPECT_EQ(bar.getText(2, out), 0);
    EXPECT_EQ(bar.freeCount(), 512u);
}

TEST_F(MainStatusBar, PartZeroKeepsItsWidthAndPartOneFollowsTheBar) {
    for (int barWidth : {400, 640, 1000}) {
        // A Rect holds edges, not sizes: 190 is the right edge here, and 21 is the height of 24
        // less a border of 3.
        EXPECT_EQ(bar.partRect(0, barWidth, 24), (Rect{3, 3, 190, 21})) << barWidth;
        EXPECT_EQ(bar.partRect(1, barWidth, 24), (Rect{196, 3, barWidth - 3, 21})) << barWidth;
    }
    // The text area is the part's {196, 3, 637, 21} drawn in by 5 at the sides and 2 at top and
    // bottom.
    EXPECT_EQ(bar.textRect(1, 640, 24), (Rect{201, 5, 632, 19}));
}

TEST(StatusBarGeometry, HeightFollowsTheFont) {
    EXPECT_EQ(StatusBarModel::barHeight(13, 1), 24);
}

} // namespace
} // namespace varno::shell
