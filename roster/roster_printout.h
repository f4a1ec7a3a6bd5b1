// SPDX-License-Identifier: MIT
#pragma once
// The roster on paper: a line list whose lines, where one would run past the right
// margin, continue on the next line under the column of the field that no longer fits.
#include "print/line_list_printout.h"
#include "roster/roster_listing.h"

namespace varno::roster {

class RosterPrintout : public print::LineListPrintout {
public:
    // The listing stays the caller's and must outlive the printout.
    explicit RosterPrintout(const RosterListing& listing);

protected:
    std::vector<print::PrintedLine> layOut(const print::PrintDevice& device, int left,
                                           int right) const override;

private:
    const RosterListing& listing_;
};

} // namespace varno::roster
