// SPDX-License-Identifier: MIT
#include "install/field_picture.h"

namespace varno::install {

namespace {

// The 16 colours of the classic display.
constexpr std::array<std::uint32_t, 16> Colors{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
enum : std::uint8_t {
    Maroon = 1,
    Green = 2,
    Navy = 4,
    Grey = 8,
    Lime = 10,
    Yellow = 11,
    White = 15
};

} // namespace

Picture fieldPicture() {
    Picture picture;
    picture.palette = Colors;
    picture.pixels.assign(Picture::Width * Picture::Height, Green);
    auto set = [&](int x, int y, std::uint8_t color) {
        if (x >= 0 && x < Picture::Width && y >= 0 && y < Picture::Height)
            picture.pixels[std::size_t(y) * Picture::Width + std::size_t(x)] = color;
    };
    auto fill = [&](int x0, int y0, int x1, int y1, std::uint8_t color) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                set(x, y, color);
    };
    constexpr int EndZone = 16;
    // Mown stripes five yards wide between the end zones.
    for (int stripe = 0; stripe < 20; ++stripe)
        if (stripe % 2)
            fill(EndZone + stripe * 8 + 4, 6, EndZone + stripe * 8 + 8, 94, Lime);
    fill(0, 0, Picture::Width, 6, Grey);
    fill(0, 94, Picture::Width, Picture::Height, Grey);
    fill(0, 6, EndZone, 94, Navy);
    fill(Picture::Width - EndZone, 6, Picture::Width, 94, Maroon);
    // Sidelines, the yard lines every five yards, the hash marks every yard.
    fill(0, 6, Picture::Width, 7, White);
    fill(0, 93, Picture::Width, 94, White);
    for (int yard = 0; yard <= 100; ++yard) {
        const int x = EndZone + yard * 168 / 100;
        if (yard % 5 == 0)
            fill(x, 7, x + 1, 93, White);
        else
            for (int y : {8, 36, 63, 91})
                set(x, y, White);
    }
    // The goal posts at the back of each end zone.
    for (int x : {2, Picture::Width - 3}) {
        fill(x, 40, x + 1, 60, Yellow);
        fill(x - 1, 49, x + 2, 51, Yellow);
    }
    return picture;
}

} // namespace varno::install
