// SPDX-License-Identifier: MIT
#pragma once
// Where the possible-winners window puts its parts: the two headings in a strip at the
// top, the note about an open game under them, the two lists side by side below, and
// the every-player section, when there is one, across the bottom.
#include "core/rect.h"

namespace varno::nfl {

struct MondayLayout {
    int leftHeadingX = 0, rightHeadingX = 0;
    Rect headings; // the strip the two headings are painted in
    Rect note;     // empty without an open game
    Rect left, right;
    Rect everybodyHeading, everybody; // empty without the section
};

// `strip` is one caption-bar height; `everybodyRows` the section's lines (0: none). The
// section takes the room of its lines but never more than a third of the client.
MondayLayout layOutMonday(int clientWidth, int clientHeight, int strip, int rowHeight, bool note,
                          int everybodyRows);

} // namespace varno::nfl
