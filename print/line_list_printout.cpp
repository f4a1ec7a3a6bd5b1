// SPDX-License-Identifier: MIT
#include "print/line_list_printout.h"

#include <algorithm>

namespace varno::print {

namespace {

// Pages of up to perPage lines. A line and the lines continuing it move to the next page
// together when they would not all fit on this one; only a run longer than a page is split.
std::vector<int> pageStartsFor(const std::vector<PrintedLine>& lines, int perPage) {
    const int count = static_cast<int>(lines.size());
    std::vector<int> starts{0};
    int used = 0;
    for (int first = 0, end = 0; first < count; first = end) {
        end = first + 1;
        while (end < count && lines[static_cast<std::size_t>(end)].continued)
            ++end;
        int left = end - first;
        if (used > 0 && used + left > perPage) {
            starts.push_back(first);
            used = 0;
        }
        while (used + left > perPage) {
            const int taken = perPage - used;
            left -= taken;
            starts.push_back(end - left);
            used = 0;
        }
        used += left;
    }
    return starts;
}

} // namespace

LineListPrintout::LineListPrintout(std::string title, const std::vector<std::string>& lines)
    : Printout(std::move(title)), lines_(lines) {}

void LineListPrintout::setPrintParams(PrintDevice& device, Size printable) {
    device_ = &device;
    const FontMetrics metrics = device.fontMetrics();
    lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
    // A printer whose printable height is under an inch still gets one line a page
    // rather than a division by zero or a page count that never ends.
    linesPerPage_ = std::max(1, (printable.height - device.pixelsPerInchY()) / lineHeight_);
    // The right margin mirrors the left one.
    const int margin = device.pixelsPerInchX() / 2;
    printed_ = layOut(device, margin, printable.width - margin);
    pageStarts_ = pageStartsFor(printed_, linesPerPage_);
}

std::vector<PrintedLine> LineListPrintout::layOut(const PrintDevice&, int left, int) const {
    std::vector<PrintedLine> printed;
    printed.reserve(lines_.size());
    for (const std::string& line : lines_)
        printed.push_back({left, line, false});
    return printed;
}

DialogInfo LineListPrintout::getDialogInfo() {
    return {true, std::max(1, static_cast<int>(pageStarts_.size()))};
}

void LineListPrintout::printPage(int page, const Rect&) {
    const int count = static_cast<int>(printed_.size());
    const int pages = static_cast<int>(pageStarts_.size());
    const auto startOf = [&](int p) {
        return p >= 1 && p <= pages ? pageStarts_[static_cast<std::size_t>(p - 1)] : count;
    };
    firstLine_ = startOf(page);
    lastLine_ = startOf(page + 1) - 1;
    if (device_ == nullptr)
        return;
    const int top = device_->pixelsPerInchY();
    for (int i = firstLine_; i <= lastLine_; ++i) {
        const PrintedLine& line = printed_[static_cast<std::size_t>(i)];
        device_->drawTabbedText(line.x, top + (i - firstLine_) * lineHeight_, line.text, {}, 0);
    }
}

bool LineListPrintout::hasNextPage(int) {
    return lastLine_ < static_cast<int>(printed_.size()) - 1;
}

} // namespace varno::print
