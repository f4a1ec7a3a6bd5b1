// SPDX-License-Identifier: MIT
#pragma once
// A title and a list of text lines printed top to bottom in the printer's default font,
// half an inch from the left and starting one inch below the top.
#include <string>
#include <vector>

#include "print/printout.h"

namespace varno::print {

// One line as it lands on the paper.
struct PrintedLine {
    int x = 0;
    std::string text;
    // Carries on the line before it: the two stay on one page where the page has room.
    bool continued = false;
};

class LineListPrintout : public Printout {
public:
    // The lines stay the caller's and must outlive the printout.
    LineListPrintout(std::string title, const std::vector<std::string>& lines);

    void setPrintParams(PrintDevice& device, Size printable) override;
    DialogInfo getDialogInfo() override;
    void printPage(int page, const Rect& pageRect) override;
    bool hasNextPage(int page) override;

    int lineHeight() const { return lineHeight_; }
    int linesPerPage() const { return linesPerPage_; }
    // Indexes of the printed lines on the page printed last.
    int firstLine() const { return firstLine_; }
    int lastLine() const { return lastLine_; }

protected:
    // The printed lines of the list, in the device's current font, text kept between left
    // and right where it can be: by default each line whole at the left margin, whatever
    // its length.
    virtual std::vector<PrintedLine> layOut(const PrintDevice& device, int left, int right) const;

private:
    const std::vector<std::string>& lines_;
    std::vector<PrintedLine> printed_;
    // The first printed line of each page.
    std::vector<int> pageStarts_;
    int lineHeight_ = 0;
    int linesPerPage_ = 0;
    int firstLine_ = 0;
    int lastLine_ = -1;
};

} // namespace varno::print
