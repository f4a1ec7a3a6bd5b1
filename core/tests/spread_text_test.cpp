// SPDX-License-Identifier: MIT
// The spread as printed for the players.
#include "core/spread_text.h"

#include <gtest/gtest.h>

namespace varno {
namespace {

// The sheets print the whole points then the half mark; a sentence drops a lone 0.
TEST(SpreadPointsText, WholePointsThenTheHalfMark) {
    const struct {
        double points;
        const char* printed;
        const char* margin;
    } cases[] = {
        {3.5, "3\xBD", "3\xBD"},
        {7.0, "7", "7"},
        {0.5, "0\xBD", "\xBD"},
        {13.5, "13\xBD", "13\xBD"},
        {99.5, "99\xBD", "99\xBD"},
        {100.0, "100", "100"},
        {0.0, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spreadPointsText(c.points), c.printed) << c.points;
        EXPECT_EQ(spreadMarginText(c.points), c.margin) << c.points;
    }
}

} // namespace
} // namespace varno
