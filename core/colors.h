// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

namespace varno {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The six program colours, kept in VARNOW.INI.
struct ProgramColors {
    Rgb mainBackground{64, 0, 0};
    Rgb mainText{191, 191, 0};
    Rgb dialogBackground{0, 191, 191};
    Rgb dialogText{0, 0, 0};
    Rgb editBackground{255, 255, 255};
    Rgb editText{0, 0, 0};
    bool operator==(const ProgramColors&) const = default;
};

} // namespace varno
