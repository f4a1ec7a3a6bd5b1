// SPDX-License-Identifier: MIT
#include "core/real48.h"

#include <cmath>

namespace varno {

namespace {
// Converts between double and a six-byte real: byte 0 holds the exponent biased by 129, bytes 1 to
// 5 a 39-bit fraction, lowest byte first, and the top bit of byte 5 the sign. Exponent 0 stands
// for zero.
constexpr int Bias = 129;
constexpr int FractionBits = 39;
constexpr std::uint64_t FractionOne = std::uint64_t(1) << FractionBits;
} // namespace

Real48Bytes doubleToReal48(double value) {
    Real48Bytes bytes{};
    if (value == 0.0 || std::isnan(value))
        return bytes;
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    std::uint64_t fraction = 0;
    int exponent = 0;
    if (std::isinf(magnitude)) {
        exponent = 255;
        fraction = FractionOne - 1;
    } else {
        int binaryExponent = 0;
        double mantissa = std::frexp(magnitude, &binaryExponent); // [0.5, 1)
        // 1.f x 2^(e - 129) with 1.f = 2 x mantissa.
        exponent = binaryExponent - 1 + Bias;
        // For 7.0, frexp gives 0.875 and 3, so the exponent is 131 and the fraction 0.75 x 2^39,
        // which makes byte 5 0x60.
        fraction = std::uint64_t(std::llround(std::ldexp(2.0 * mantissa - 1.0, FractionBits)));
        // Rounding can carry the fraction up to a full 1.0, which belongs in the exponent.
        if (fraction >= FractionOne) {
            fraction = 0;
            ++exponent;
        }
        if (exponent <= 0)
            return bytes; // too small for the format: zero
        // Too large for the one exponent byte: held at the largest value, as infinity is.
        if (exponent > 255) {
            exponent = 255;
            fraction = FractionOne - 1;
        }
    }
    bytes[0] = std::uint8_t(exponent);
    for (int i = 1; i <= 5; ++i)
        bytes[std::size_t(i)] = std::uint8_t(fraction >> (8 * (i - 1)));
    bytes[5] = std::uint8_t((bytes[5] & 0x7F) | (negative ? 0x80 : 0));
    return bytes;
}

double real48ToDouble(const Real48Bytes& bytes) {
    if (bytes[0] == 0)
        return 0.0;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i)
        fraction = (fraction << 8) | bytes[std::size_t(i)];
    fraction &= FractionOne - 1;
    double value = std::ldexp(1.0 + std::ldexp(double(fraction), -FractionBits), bytes[0] - Bias);
    return (bytes[5] & 0x80) ? -value : value;
}

} // namespace varno
