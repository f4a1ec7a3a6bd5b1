// The spread as printed for the players.
#include "core/spread_text.h"

#include <gtest/gtest.h>

namespace varno {
namespace {

TEST(SpreadPointsText, WholePointsThenTheHalfMark) {
    const struct {
        double points;
        const char* text;
    } cases[] = {
        {3.5, "3\xBD"},   {7.0, "7"},       {0.5, "0\xBD"},
        {13.5, "13\xBD"}, {99.5, "99\xBD"}, {100.0, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spreadPointsText(c.points), c.text) << c.points;
}

} // namespace
} // namespace varno
