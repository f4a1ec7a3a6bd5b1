#pragma once
// Where the help viewer opens, without Qt: wholly inside the usable area of its screen,
// frame included, however small the screen or large its scale factor. A viewer that
// opens partly below the bottom edge hides its own lower lines and cannot be fixed
// by the user on a screen shorter than the window.
#include "core/rect.h"

namespace varno::ui {

// What the window system draws around a window's client area.
struct FrameMargins {
    int left = 0;
    int top = 0; // the title bar with its border
    int right = 0;
    int bottom = 0;
};

// The client rectangle for a window that wants a client of width x height: as large as
// wanted but no larger than fits in the available area with its frame, and centred
// there, so that the frame's outer edges stay inside the area.
Rect placeWithin(const Rect& available, int width, int height, const FrameMargins& frame);

} // namespace varno::ui
