// SPDX-License-Identifier: MIT
#pragma once
// The page loop of one print job, the pages and copies it prints, the texts of the boxes
// around it and the messages of a failed job. The Qt print service wraps these in its
// dialogs; tests drive them with a recording device.
#include <string>

#include "core/user_port.h"
#include "print/printout.h"

namespace varno::print {

inline constexpr const char* PrintErrorCaption = "Print Error";

struct JobOptions {
    int fromPage = 1;
    int toPage = 0;      // 0: up to the printout's last page
    int copies = 1;      // copies the device does not make itself
    bool collate = true; // whole copies one after the other, else each page `copies` times
};

// What the print dialog left on the printer, or the printer as it is when a job starts
// without the dialog (every page).
struct PrinterChoice {
    bool pageRange = false; // else every page
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    bool printerMakesCopies = true;
};

// The pages and copies the page loop makes: copies only where the printer cannot.
JobOptions jobOptionsFor(const PrinterChoice& choice);

// What the page loop reports while it runs, and how it learns of a cancel.
class JobProgress {
public:
    virtual ~JobProgress() = default;
    virtual void printingPage(int page) = 0;
    virtual bool cancelled() = 0;
};

// setPrintParams with the device's printable size, then getDialogInfo.
DialogInfo preparePrintout(Printout& printout, PrintDevice& device);

// One document named after the printout: pages fromPage, fromPage + 1, ... while the
// printout has a next page and the range lasts, the whole range once per copy (or, not
// collated, each page once per copy). On a failure or a cancel the
// document is aborted and the cause returned.
PrintError printPages(Printout& printout, PrintDevice& device, const JobOptions& options,
                      JobProgress* progress = nullptr);

// The print service's boxes.
inline constexpr const char* PreviewButtonText = "Pre&view...";
inline constexpr const char* PreviewPrintText = "&Print";
inline constexpr const char* PreviewCloseText = "&Close";
inline constexpr const char* ProgressCaption = "Printing";
inline constexpr const char* ProgressCancelText = "&Cancel";
std::string printDialogCaption(const std::string& title);
std::string previewCaption(const std::string& title);
std::string progressText(const std::string& title, int page);
// The file a job printed to a PDF file is named after.
std::string pdfFileName(const std::string& title);

// "Error encountered during print." ... ; empty for None.
std::string printErrorReason(PrintError error);
// The "Print Error" box for a job that failed.
Message printErrorMessage(const std::string& title, PrintError error);

} // namespace varno::print
