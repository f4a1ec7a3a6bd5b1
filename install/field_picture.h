// SPDX-License-Identifier: MIT
#pragma once
// The main window's picture "FIELD": a football field seen from above, 200 × 100 pixels
// in 16 colours.
#include <array>
#include <cstdint>
#include <vector>

namespace varno::install {

struct Picture {
    static constexpr int Width = 200;
    static constexpr int Height = 100;
    std::array<std::uint32_t, 16> palette{}; // 0xRRGGBB
    std::vector<std::uint8_t> pixels;        // row by row, an index into the palette each
};

Picture fieldPicture();

} // namespace varno::install
