// SPDX-License-Identifier: MIT
#pragma once
// The status bar's parts and its private 512-byte text store, so that part texts survive
// repainting; and the rectangles the parts occupy. The widget only paints this.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rect.h"

namespace varno::shell {

using varno::Rect;

inline constexpr int StatusBarId = 10000;
inline constexpr std::size_t StatusStoreSize = 512;
// set text's result when the store cannot hold the text.
inline constexpr int StatusStoreFull = 2;

class StatusBarModel {
public:
    // Part widths in pixels from the left; 0 = the part takes the remaining room.
    explicit StatusBarModel(std::vector<int> widths);

    std::size_t partCount() const { return parts_.size(); }
    int width(std::size_t part) const { return parts_[part].width; }

    // Stores the text for part k (its old text is taken out of the store first). Returns
    // the length, or StatusStoreFull when the rest of the store cannot hold text plus
    // terminator; the part then holds no text. A part that does not exist gets nothing.
    int setText(std::size_t part, std::string_view text);
    int setTextWithNumber(std::size_t part, std::string_view text, std::int32_t number);
    // Length of the stored text of part k; 0 when it has none or does not exist.
    int getText(std::size_t part, std::string& out) const;
    std::string text(std::size_t part) const;
    bool hasText(std::size_t part) const;

    std::size_t freeCount() const { return free_; }
    std::size_t freePosition() const { return StatusStoreSize - free_; }
    // The used bytes of the store, texts and terminators back to back.
    std::string_view storeContents() const;

    // Rectangle of part k inside a bar of the given size.
    Rect partRect(std::size_t part, int barWidth, int barHeight) const;
    // Where a part's text is drawn: the part rectangle less 5 pixels left and right and 2
    // pixels top and bottom.
    Rect textRect(std::size_t part, int barWidth, int barHeight) const;

    // Bar height from the font: character height plus external leading plus 10.
    static int barHeight(int charHeight, int externalLeading) {
        return charHeight + externalLeading + 10;
    }

private:
    struct Part {
        int width = 0;
        int offset = -1; // position in the store; -1 = no text
        int length = 0;
    };
    void removeText(std::size_t part);

    std::vector<Part> parts_;
    std::array<char, StatusStoreSize> store_{};
    std::size_t free_ = StatusStoreSize;
};

} // namespace varno::shell
