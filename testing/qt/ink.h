// SPDX-License-Identifier: MIT
#pragma once
// Reading a grabbed window for where its text stands: the columns at which ink starts.
#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

namespace varno::testing {

// Where ink starts after a gap of at least `gap` background columns, across the rows of
// `band`.
inline std::vector<int> inkStarts(const QImage& image, const QRect& band, QColor background,
                                  int gap) {
    std::vector<int> starts;
    int blank = gap;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool ink = false;
        for (int y = band.top(); y <= band.bottom() && !ink; ++y)
            ink = image.pixelColor(x, y) != background;
        if (ink && blank >= gap)
            starts.push_back(x);
        blank = ink ? 0 : blank + 1;
    }
    return starts;
}

} // namespace varno::testing
