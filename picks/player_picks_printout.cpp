// SPDX-License-Identifier: MIT
#include "picks/player_picks_printout.h"

#include <utility>

namespace varno::picks {

// Draws the picks as lines of text on a single page. setPrintParams keeps the device and measures
// its default font, and printPage places each line by those measures, so it draws nothing while no
// device is set.
PlayerPicksPrintout::PlayerPicksPrintout(PrintedPicks lines)
    : Printout(PrintJobTitle), lines_(std::move(lines)) {}

void PlayerPicksPrintout::setPrintParams(print::PrintDevice& device, print::Size) {
    device_ = &device;
    device.selectFont(print::DefaultFont);
    const print::FontMetrics metrics = device.fontMetrics();
    lineHeight_ = metrics.height + metrics.externalLeading;
    left_ = 10 * metrics.averageCharWidth;
}

print::DialogInfo PlayerPicksPrintout::getDialogInfo() {
    return {true, 1};
}

void PlayerPicksPrintout::printPage(int page, const print::Rect&) {
    if (page != 1 || device_ == nullptr)
        return;
    print::PrintDevice& device = *device_;
    device.selectFont(print::DefaultFont);
    device.drawText(left_, 6 * lineHeight_, lines_.title);
    int line = 9;
    for (const std::string& game : lines_.games)
        device.drawText(left_, line++ * lineHeight_, game);
    device.drawText(left_, (line + 1) * lineHeight_, lines_.tiebreaker);
}

bool PlayerPicksPrintout::hasNextPage(int page) {
    return page <= 1;
}

} // namespace varno::picks
