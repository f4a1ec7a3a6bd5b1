#pragma once
// A title and a list of text lines printed top to bottom in the printer's default font,
// half an inch from the left and starting one inch below the top.
#include <string>
#include <vector>

#include "print/printout.h"

namespace varno::print {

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
    int firstLine() const { return firstLine_; }
    int lastLine() const { return lastLine_; }

private:
    const std::vector<std::string>& lines_;
    int lineHeight_ = 0;
    int linesPerPage_ = 0;
    int firstLine_ = 0;
    int lastLine_ = -1;
};

} // namespace varno::print
