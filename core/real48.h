// SPDX-License-Identifier: MIT
#pragma once
// The 6-byte real in which point spreads are stored.
#include <array>
#include <cstdint>

namespace varno {

using Real48Bytes = std::array<std::uint8_t, 6>;

Real48Bytes doubleToReal48(double value);
double real48ToDouble(const Real48Bytes& bytes);

} // namespace varno
