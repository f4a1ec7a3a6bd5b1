// SPDX-License-Identifier: MIT
#include "install/installer_layout.h"

#include <algorithm>

namespace varno::install {

namespace {

Area centred(const Area& screen, int width, int height) {
    return {screen.x + (screen.width - width) / 2, screen.y + (screen.height - height) / 2, width,
            height};
}

} // namespace

Area mainWindowArea(const Area& screen) {
    return centred(screen, screen.width * 4 / 5, screen.height * 2 / 3);
}

Area helpWindowArea(const Area& screen) {
    return centred(screen, 500, 300);
}

Area pictureArea(int clientWidth, int clientHeight) {
    return {150, 100 + 20, std::max(0, clientWidth - 300), std::max(0, clientHeight - 200)};
}

Area statusLineArea(int clientWidth, int clientHeight, int lineHeight) {
    const int margin = lineHeight / 2;
    return {margin, clientHeight - lineHeight - margin, std::max(0, clientWidth - 2 * margin),
            lineHeight};
}

// A 300-pixel view of 60 units of 15 pixels shows 20 of them, so the last position is 40.
// unitPixels must not be 0.
int helpScrollMaximum(int units, int unitPixels, int visiblePixels) {
    return std::max(0, units - visiblePixels / unitPixels);
}

} // namespace varno::install
