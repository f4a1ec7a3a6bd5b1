// SPDX-License-Identifier: MIT
#include "ui/help_placement.h"

#include <algorithm>

namespace varno::ui {

Rect placeWithin(const Rect& available, int width, int height, const FrameMargins& frame) {
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    const int clientWidth = std::clamp(width, 0, std::max(0, available.width() - frameWidth));
    const int clientHeight = std::clamp(height, 0, std::max(0, available.height() - frameHeight));
    // Centred by the outer edges; an area smaller than the frame alone keeps the frame's
    // top left corner (and so the title bar, by which the window is moved) on the screen.
    const int outerLeft =
        available.left + std::max(0, (available.width() - clientWidth - frameWidth) / 2);
    const int outerTop =
        available.top + std::max(0, (available.height() - clientHeight - frameHeight) / 2);
    return rectAt(outerLeft + frame.left, outerTop + frame.top, clientWidth, clientHeight);
}

Rect widenWithin(const Rect& client, int width, const Rect& available, const FrameMargins& frame) {
    const int room = std::max(0, available.width() - frame.left - frame.right);
    const int wide = std::max(client.width(), std::min(width, room));
    int left = client.left;
    if (left + wide + frame.right > available.right)
        left = available.right - frame.right - wide;
    left = std::max(left, available.left + frame.left);
    return {left, client.top, left + wide, client.bottom};
}

} // namespace varno::ui
