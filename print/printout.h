// SPDX-License-Identifier: MIT
#pragma once
// The protocol between a printout and the printing service. For one job the service
// calls setPrintParams once, then getDialogInfo, then for p = 1, 2, ...: printPage(p),
// hasNextPage(p + 1), stopping when that answers no, when the user cancels, or at the
// end of the page range the user chose.
#include <string>
#include <utility>

#include "print/print_device.h"

namespace varno::print {

struct DialogInfo {
    bool showDialog = true;
    int pageCount = 1; // offered in the print dialog
};

class Printout {
public:
    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    // The job's document name.
    const std::string& title() const { return title_; }

    virtual void setPrintParams(PrintDevice& device, Size printable) = 0;
    virtual DialogInfo getDialogInfo() = 0;
    virtual void printPage(int page, const Rect& pageRect) = 0;
    virtual bool hasNextPage(int page) = 0;

protected:
    // The device of the running job; set by setPrintParams.
    PrintDevice* device_ = nullptr;

private:
    std::string title_;
};

} // namespace varno::print
