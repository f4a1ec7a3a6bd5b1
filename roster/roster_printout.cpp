// SPDX-License-Identifier: MIT
#include "roster/roster_printout.h"

#include <algorithm>
#include <string_view>

namespace varno::roster {

namespace {

std::string_view withoutTrailingSpaces(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Breaks one line into printed lines between left and right on the device.
class LineBreaker {
public:
    // Where a column begins and where its heading field, padded, ends.
    struct Column {
        int x = 0;
        int right = 0;
    };

    LineBreaker(const print::PrintDevice& device, int left, int right,
                const std::vector<Column>& columns)
        : device_(device), left_(left), right_(right), columns_(columns) {}

    void breakLine(const std::string& text, const std::vector<std::size_t>& starts,
                   std::vector<print::PrintedLine>& out) const {
        if (fits(text, left_)) {
            out.push_back({left_, text, false});
            return;
        }
        const std::string_view all(text);
        std::size_t pos = 0;
        int x = left_;
        bool continued = false;
        while (pos < all.size()) {
            const std::size_t end = pieceEnd(all, starts, pos, x);
            out.push_back(
                {x, std::string(withoutTrailingSpaces(all.substr(pos, end - pos))), continued});
            continued = true;
            pos = all.find_first_not_of(' ', end);
            if (pos == std::string_view::npos)
                break;
            x = continuationX(starts, pos);
        }
    }

private:
    bool fits(std::string_view text, int x) const {
        return x + device_.textWidth(withoutTrailingSpaces(text)) <= right_;
    }

    static std::size_t fieldAt(const std::vector<std::size_t>& starts, std::size_t pos) {
        const auto after = std::upper_bound(starts.begin(), starts.end(), pos);
        return static_cast<std::size_t>(after - starts.begin()) - 1;
    }

    // Where the field ends, its separating space included.
    static std::size_t fieldEnd(std::string_view text, const std::vector<std::size_t>& starts,
                                std::size_t field) {
        return field + 1 < starts.size() ? starts[field + 1] : text.size();
    }

    // Where the piece of text starting at pos and printed at x ends: at the last field
    // boundary before the margin, else inside the field at its last word that fits, else
    // at its last character that fits (one at least, so every piece moves on).
    std::size_t pieceEnd(std::string_view text, const std::vector<std::size_t>& starts,
                         std::size_t pos, int x) const {
        if (fits(text.substr(pos), x))
            return text.size();
        const std::size_t field = fieldAt(starts, pos);
        for (std::size_t next = starts.size(); next-- > field + 1;) {
            if (fits(text.substr(pos, starts[next] - pos), x))
                return starts[next];
        }
        const std::size_t end = fieldEnd(text, starts, field);
        for (std::size_t space = text.rfind(' ', end - 1);
             space != std::string_view::npos && space > pos; space = text.rfind(' ', space - 1)) {
            const std::string_view piece = withoutTrailingSpaces(text.substr(pos, space - pos));
            if (!piece.empty() && fits(piece, x))
                return space;
        }
        std::size_t last = pos + 1;
        while (last < end && fits(text.substr(pos, last + 1 - pos), x))
            ++last;
        return last;
    }

    // A continuation stands under the column of the field it continues, where that field
    // breaks between words if it must. A column whose heading field does not fit before
    // the margin (a font too large for the columns) gives way to the nearest one left of
    // it that does, down to the name column: only a line's first field (the player
    // number, or a line of one field) goes on at the left margin.
    int continuationX(const std::vector<std::size_t>& starts, std::size_t pos) const {
        const int field = static_cast<int>(fieldAt(starts, pos));
        for (int column = std::min(field, static_cast<int>(columns_.size()) - 1); column >= 1;
             --column) {
            if (columns_[std::size_t(column)].right <= right_)
                return columns_[std::size_t(column)].x;
        }
        return left_;
    }

    const print::PrintDevice& device_;
    int left_;
    int right_;
    const std::vector<Column>& columns_;
};

} // namespace

RosterPrintout::RosterPrintout(const RosterListing& listing)
    : LineListPrintout(RosterPrintTitle, listing.lines), listing_(listing) {}

std::vector<print::PrintedLine> RosterPrintout::layOut(const print::PrintDevice& device, int left,
                                                       int right) const {
    std::vector<LineBreaker::Column> columns;
    if (RosterHeadingLine < listing_.lines.size()) {
        const std::string_view heading = listing_.lines[RosterHeadingLine];
        const std::vector<std::size_t>& starts = listing_.fieldStarts[RosterHeadingLine];
        for (std::size_t field = 0; field < starts.size(); ++field) {
            // A field ends before the space that separates it from the next one.
            const std::size_t end =
                field + 1 < starts.size() ? starts[field + 1] - 1 : heading.size();
            columns.push_back({left + device.textWidth(heading.substr(0, starts[field])),
                               left + device.textWidth(heading.substr(0, end))});
        }
    }
    const LineBreaker breaker(device, left, right, columns);
    std::vector<print::PrintedLine> printed;
    for (std::size_t i = 0; i < listing_.lines.size(); ++i)
        breaker.breakLine(listing_.lines[i], listing_.fieldStarts[i], printed);
    return printed;
}

} // namespace varno::roster
