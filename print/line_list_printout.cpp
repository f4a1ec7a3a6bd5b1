#include "print/line_list_printout.h"

#include <algorithm>

namespace varno::print {

LineListPrintout::LineListPrintout(std::string title, const std::vector<std::string>& lines)
    : Printout(std::move(title)), lines_(lines) {}

void LineListPrintout::setPrintParams(PrintDevice& device, Size printable) {
    device_ = &device;
    const FontMetrics metrics = device.fontMetrics();
    lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
    // A printer whose printable height is under an inch still gets one line a page
    // rather than a division by zero or a page count that never ends.
    linesPerPage_ = std::max(1, (printable.height - device.pixelsPerInchY()) / lineHeight_);
}

DialogInfo LineListPrintout::getDialogInfo() {
    const int count = static_cast<int>(lines_.size());
    const int pages = (count + linesPerPage_ - 1) / linesPerPage_;
    return {true, std::max(1, pages)};
}

void LineListPrintout::printPage(int page, const Rect&) {
    const int count = static_cast<int>(lines_.size());
    firstLine_ = (page - 1) * linesPerPage_;
    lastLine_ = std::min(page * linesPerPage_ - 1, count - 1);
    if (device_ == nullptr)
        return;
    const int x = device_->pixelsPerInchX() / 2;
    const int top = device_->pixelsPerInchY();
    for (int i = firstLine_; i <= lastLine_; ++i)
        device_->drawTabbedText(x, top + (i - firstLine_) * lineHeight_,
                                lines_[static_cast<std::size_t>(i)], {}, 0);
}

bool LineListPrintout::hasNextPage(int) {
    return lastLine_ < static_cast<int>(lines_.size()) - 1;
}

} // namespace varno::print
