// SPDX-License-Identifier: MIT
#include "shell/status_bar_model.h"

#include <cstring>

namespace varno::shell {

// Keeps the texts of a status bar's parts packed in one fixed buffer and works out where the parts
// lie. A part holds an offset and a length into the buffer, and free_ counts the unused bytes
// behind the last text, so freePosition() is where the next one goes. setText has removeText close
// the old gap first and then appends, so texts lie in the order of their last writing, not in part
// order.
StatusBarModel::StatusBarModel(std::vector<int> widths) {
    for (int width : widths)
        parts_.push_back(Part{width});
}

// Needs a valid part, which setText checks. With "abc" at 0 and "de" at 4, removing the first
// moves 3 bytes down, takes the second's offset from 4 to 0 and raises free_ from 505 to 509.
void StatusBarModel::removeText(std::size_t part) {
    Part& p = parts_[part];
    if (p.offset < 0)
        return;
    const std::size_t removed = std::size_t(p.length) + 1;
    const std::size_t from = std::size_t(p.offset) + removed;
    // Read before free_ grows, or the end of the used bytes would come out too low.
    const std::size_t used = freePosition();
    std::memmove(store_.data() + p.offset, store_.data() + from, used - from);
    for (Part& other : parts_)
        if (other.offset > p.offset)
            other.offset -= int(removed);
    p.offset = -1;
    p.length = 0;
    free_ += removed;
}

int StatusBarModel::setText(std::size_t part, std::string_view text) {
    if (part >= parts_.size())
        return 0;
    removeText(part);
    // The text and its terminator must fit with room to spare.
    const std::size_t needed = text.size() + 1;
    // In an empty store 510 characters are the limit: with the terminator they need 511 bytes,
    // still below 512.
    if (needed >= free_)
        return StatusStoreFull;
    Part& p = parts_[part];
    p.offset = int(freePosition());
    // An empty text still has an offset and takes one byte, so hasText() is true for it.
    p.length = int(text.size());
    std::memcpy(store_.data() + p.offset, text.data(), text.size());
    store_[std::size_t(p.offset) + text.size()] = '\0';
    free_ -= needed;
    return p.length;
}

int StatusBarModel::setTextWithNumber(std::size_t part, std::string_view text,
                                      std::int32_t number) {
    return setText(part, std::string(text) + std::to_string(number));
}

int StatusBarModel::getText(std::size_t part, std::string& out) const {
    out = text(part);
    return int(out.size());
}

std::string StatusBarModel::text(std::size_t part) const {
    if (part >= parts_.size() || parts_[part].offset < 0)
        return {};
    return std::string(store_.data() + parts_[part].offset, std::size_t(parts_[part].length));
}

bool StatusBarModel::hasText(std::size_t part) const {
    return part < parts_.size() && parts_[part].offset >= 0;
}

std::string_view StatusBarModel::storeContents() const {
    return std::string_view(store_.data(), freePosition());
}

Rect StatusBarModel::partRect(std::size_t part, int barWidth, int barHeight) const {
    Rect r{3, 3, barWidth - 3, barHeight - 3};
    if (part >= parts_.size())
        return {};
    const int end = r.right;
    for (std::size_t i = 0; i < part; ++i) {
        if (parts_[i].width == 0)
            break;
        r.left += parts_[i].width + 3;
    }
    const int w = parts_[part].width;
    if (w != 0) {
        // With widths 190 and 100 in a bar 500 wide, part 0 spans 3 to 190; part 1 starts at 196
        // and, being last, runs on to 497.
        r.right = part + 1 == parts_.size() ? end : r.left + w - 3;
        return r;
    }
    // A part of width 0 takes what the parts after it leave.
    r.right = end;
    for (std::size_t j = parts_.size() - 1; j > part; --j)
        r.right -= parts_[j].width - 3;
    return r;
}

Rect StatusBarModel::textRect(std::size_t part, int barWidth, int barHeight) const {
    Rect r = partRect(part, barWidth, barHeight);
    return Rect{r.left + 5, r.top + 2, r.right - 5, r.bottom - 2};
}

} // namespace varno::shell
