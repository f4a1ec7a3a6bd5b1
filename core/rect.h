// SPDX-License-Identifier: MIT
#pragma once
// The one rectangle of window layouts and printouts: edges in pixels, the right and
// bottom edges just outside, so width and height are plain differences.
namespace varno {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// The rectangle of a given size whose top left corner is (x, y).
constexpr Rect rectAt(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

} // namespace varno
