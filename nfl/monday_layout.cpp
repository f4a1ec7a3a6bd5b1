// SPDX-License-Identifier: MIT
#include "nfl/monday_layout.h"

#include <algorithm>

namespace varno::nfl {

MondayLayout layOutMonday(int clientWidth, int clientHeight, int strip, int rowHeight, bool note,
                          int everybodyRows) {
    MondayLayout layout;
    const int half = clientWidth / 2;
    const int height = std::max(clientHeight, 0);
    // A client shorter than its strips shows what fits; nothing reaches past its bottom.
    auto cut = [height](int y) { return std::min(y, height); };
    layout.leftHeadingX = 4;
    layout.rightHeadingX = half + 4;
    layout.headings = {0, 0, clientWidth, cut(strip)};
    int top = layout.headings.bottom;
    if (note) {
        layout.note = {0, top, clientWidth, cut(top + strip)};
        top = layout.note.bottom;
    }
    int bottom = height;
    if (everybodyRows > 0) {
        // A list shows its lines with a little room for its frame.
        const int wanted = strip + everybodyRows * rowHeight + rowHeight / 2;
        const int sectionTop = std::max(top, bottom - std::min(wanted, height / 3));
        layout.everybodyHeading = {0, sectionTop, clientWidth, cut(sectionTop + strip)};
        layout.everybody = {0, layout.everybodyHeading.bottom, clientWidth, bottom};
        bottom = sectionTop;
    }
    layout.left = {0, top, half, bottom};
    layout.right = {half, top, clientWidth, bottom};
    return layout;
}

} // namespace varno::nfl
