// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "core/real48.h"

namespace varno {
namespace {

// Checks the conversion between double and a six-byte real in both directions, over known pairs,
// the spreads a schedule can hold, and values the format cannot express.
TEST(Real48, KnownValuesConvertBothWays) {
    struct Case {
        double value;
        Real48Bytes bytes;
    } cases[] = {
        {0.0, {0x00, 0, 0, 0, 0, 0x00}},   {1.0, {0x81, 0, 0, 0, 0, 0x00}},
        {3.5, {0x82, 0, 0, 0, 0, 0x60}},   {7.0, {0x83, 0, 0, 0, 0, 0x60}},
        {99.5, {0x87, 0, 0, 0, 0, 0x47}},  {100.0, {0x87, 0, 0, 0, 0, 0x48}},
        {107.5, {0x87, 0, 0, 0, 0, 0x57}}, {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        {0.5, {0x80, 0, 0, 0, 0, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doubleToReal48(c.value), c.bytes) << c.value;
        EXPECT_EQ(real48ToDouble(c.bytes), c.value) << c.value;
    }
}

// The last step, 399, gives 199.5: a home favourite's largest spread, 99.5, plus the offset of
// 100. Halves are exact in binary, so plain equality is the right test.
TEST(Real48, EveryStoredSpreadRoundTripsExactly) {
    for (int halves = 0; halves < 400; ++halves) {
        double value = halves / 2.0;
        ASSERT_EQ(real48ToDouble(doubleToReal48(value)), value) << value;
    }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheOtherBytes) {
    EXPECT_EQ(real48ToDouble({0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}), 0.0);
}

// Too large a value stops at the highest exponent byte, 0xFF, and stays huge when read back; NaN
// becomes zero.
TEST(Real48, ValuesOutsideTheFormatDoNotWrap) {
    EXPECT_EQ(doubleToReal48(1e-300), (Real48Bytes{})) << "too small becomes zero";
    Real48Bytes huge = doubleToReal48(1e300);
    EXPECT_EQ(huge[0], 0xFF);
    EXPECT_GT(real48ToDouble(huge), 1e38);
    EXPECT_EQ(doubleToReal48(std::nan("")), (Real48Bytes{}));
}

} // namespace
} // namespace varno
