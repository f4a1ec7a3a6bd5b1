// SPDX-License-Identifier: MIT
#pragma once
// "PLAYER PICKS": one page in the printer's default font. With h the font's line height
// (character height and external leading) and a left margin of ten average characters:
// the title 6 h from the top, the games from 9 h on, one line each, then after one blank
// line the tiebreaker.
#include "picks/review.h"
#include "print/printout.h"

namespace varno::picks {

class PlayerPicksPrintout : public print::Printout {
public:
    explicit PlayerPicksPrintout(PrintedPicks lines);

    void setPrintParams(print::PrintDevice& device, print::Size printable) override;
    print::DialogInfo getDialogInfo() override;
    void printPage(int page, const print::Rect& pageRect) override;
    bool hasNextPage(int page) override;

    int lineHeight() const { return lineHeight_; }
    int leftMargin() const { return left_; }

private:
    PrintedPicks lines_;
    int lineHeight_ = 0;
    int left_ = 0;
};

} // namespace varno::picks
