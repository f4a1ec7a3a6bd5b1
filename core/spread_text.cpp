// SPDX-License-Identifier: MIT
#include "core/spread_text.h"

#include <cmath>

#include "core/format_text.h"

namespace varno {

// Formats point spreads for sheets and sentences, the second form built on the first.
std::string spreadPointsText(double points) {
    std::string text = formatText("%.1f", points);
    // Drops the decimal point and its digit: "3.5" becomes "3".
    text.resize(text.size() - 2);
    if (points - std::floor(points) > 0.0)
        text += HalfPointMark;
    return text;
}

std::string spreadMarginText(double points) {
    const std::string text = spreadPointsText(points);
    return text == std::string("0") + HalfPointMark ? std::string(1, HalfPointMark) : text;
}

} // namespace varno
