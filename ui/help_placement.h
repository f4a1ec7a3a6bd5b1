// SPDX-License-Identifier: MIT
#pragma once
// Where windows open, without Qt: wholly inside the usable area of their screen, frame
// included, however small the screen or large its scale factor. A window that opens
// partly below the bottom edge hides its own lower lines and cannot be fixed by the user
// on a screen shorter than the window.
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

// `client` widened to at least `width` where it is narrower, though no wider than fits
// in the available area with its frame: it grows to the right, and moves left only as far
// as the area's right edge makes it. Its top and height stay.
Rect widenWithin(const Rect& client, int width, const Rect& available, const FrameMargins& frame);

} // namespace varno::ui
