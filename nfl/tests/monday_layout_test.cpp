// SPDX-License-Identifier: MIT
// The possible-winners window's parts stay inside the client and apart.
#include "nfl/monday_layout.h"

#include <gtest/gtest.h>

namespace varno::nfl {
namespace {

// An edge may lie on the client's border, and an empty rectangle passes. The width and height
// checks reject one whose edges have crossed.
bool inside(const Rect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.width() >= 0 &&
           r.height() >= 0;
}

TEST(MondayLayout, TwoHalvesBelowTheHeadingsAndTheSectionBelowThem) {
    // The last two cases strain the arithmetic: an odd width, and a client 10 high, less than the
    // 20 that the headings ask for.
    const struct {
        int width, height;
        bool note;
        int rows;
    } cases[] = {{1024, 700, false, 0},  {1024, 700, true, 0}, {1024, 700, true, 4},
                 {1024, 700, false, 40}, {801, 90, true, 40},  {300, 10, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " rows " << c.rows);
        const MondayLayout l = layOutMonday(c.width, c.height, 20, 16, c.note, c.rows);
        for (const Rect& r : {l.headings, l.note, l.left, l.right, l.everybodyHeading, l.everybody})
            EXPECT_TRUE(inside(r, c.width, c.height));
        EXPECT_EQ(l.left.right, l.right.left);
        EXPECT_EQ(l.left.width(), c.width / 2);
        EXPECT_EQ(l.rightHeadingX, c.width / 2 + 4);
        // Headings and note take 20 each, cut off at the client's bottom: at height 10 with a
        // note, the halves start at 10, not 40, and the note's height is 0.
        EXPECT_EQ(l.left.top, std::min(c.note ? 40 : 20, c.height));
        EXPECT_EQ(l.note.height(), c.note ? std::min(20, std::max(c.height - 20, 0)) : 0);
        if (c.rows == 0) {
            EXPECT_EQ(l.left.bottom, c.height);
            EXPECT_EQ(l.everybody.height(), 0);
        } else {
            EXPECT_EQ(l.everybodyHeading.top, l.left.bottom);
            EXPECT_EQ(l.everybody.bottom, std::max(c.height, l.left.top));
            // Many rows can't crowd out the halves: at height 700, 40 rows of 16 would need 640,
            // but heading and rows together get at most 234.
            EXPECT_LE(l.everybodyHeading.height() + l.everybody.height(),
                      std::max(c.height / 3, 0) + 1);
        }
    }
    // A short section takes only the room of its lines.
    const MondayLayout small = layOutMonday(1024, 700, 20, 16, false, 2);
    EXPECT_EQ(small.everybody.height(), 2 * 16 + 8);
}

} // namespace
} // namespace varno::nfl
