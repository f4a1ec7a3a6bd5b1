// SPDX-License-Identifier: MIT
#include "print/print_job.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::print {

// Drives a print job from the user's choices to the finished or aborted document. preparePrintout
// comes first, because it gives the printout its device before asking for the page count.
// jobOptionsFor turns the dialog's answers into a page range and copies, and printPages opens the
// document and lets printCopy run the pages. printCopy only reports a failure; printPages does the
// aborting. The remaining functions build captions and error texts.
DialogInfo preparePrintout(Printout& printout, PrintDevice& device) {
    printout.setPrintParams(device, device.printableSize());
    return printout.getDialogInfo();
}

// Without a page range the defaults stand: from page 1 with no upper limit.
JobOptions jobOptionsFor(const PrinterChoice& choice) {
    JobOptions options;
    if (choice.pageRange) {
        options.fromPage = std::max(1, choice.fromPage);
        // 0 keeps the range open at the end. A range of 5 to 3 becomes 5 to 5, so it never runs
        // backwards.
        options.toPage = choice.toPage > 0 ? std::max(options.fromPage, choice.toPage) : 0;
    }
    // Copies the printer makes itself stay at 1 here, or they would be multiplied.
    if (!choice.printerMakesCopies && choice.copies > 1) {
        options.copies = choice.copies;
        options.collate = choice.collate;
    }
    return options;
}

namespace {

PrintError printCopy(Printout& printout, PrintDevice& device, const JobOptions& options,
                     JobProgress* progress, const Rect& pageRect) {
    // The loop has no end of its own: it stops at toPage, when the printout has no next page, or
    // on an error or cancel.
    for (int page = std::max(1, options.fromPage);; ++page) {
        if (progress != nullptr) {
            progress->printingPage(page);
            if (progress->cancelled())
                return PrintError::Canceled;
        }
        // Collated copies repeat in printPages, others here: two copies of two pages come out as 1
        // 2 1 2 or as 1 1 2 2.
        const int times = options.collate ? 1 : std::max(1, options.copies);
        for (int time = 0; time < times; ++time) {
            if (PrintError error = device.beginPage(); error != PrintError::None)
                return error;
            printout.printPage(page, pageRect);
            if (PrintError error = device.endPage(); error != PrintError::None)
                return error;
        }
        if (options.toPage > 0 && page >= options.toPage)
            return PrintError::None;
        // Asked only after the page is printed, since a printout may settle the answer while
        // printing, as the pick sheet does with hasNextPage_.
        if (!printout.hasNextPage(page + 1))
            return PrintError::None;
    }
}

} // namespace

PrintError printPages(Printout& printout, PrintDevice& device, const JobOptions& options,
                      JobProgress* progress) {
    // No document was opened, so there is nothing to abort.
    if (PrintError error = device.beginDocument(printout.title()); error != PrintError::None)
        return error;
    const Size size = device.printableSize();
    const Rect pageRect{0, 0, size.width, size.height};
    const int copies = options.collate ? std::max(1, options.copies) : 1;
    for (int copy = 0; copy < copies; ++copy) {
        if (PrintError error = printCopy(printout, device, options, progress, pageRect);
            error != PrintError::None) {
            device.abortDocument();
            return error;
        }
    }
    // printCopy polls before each page; this catches a cancel made while the last page was
    // printing.
    if (progress != nullptr && progress->cancelled()) {
        device.abortDocument();
        return PrintError::Canceled;
    }
    return device.endDocument();
}

std::string printDialogCaption(const std::string& title) {
    return "Print - " + title;
}

std::string previewCaption(const std::string& title) {
    return "Print Preview - " + title;
}

std::string progressText(const std::string& title, int page) {
    return formatText("Printing '%s', page %d", title.c_str(), page);
}

std::string pdfFileName(const std::string& title) {
    return title + ".pdf";
}

std::string printErrorReason(PrintError error) {
    switch (error) {
    case PrintError::None:
        return {};
    case PrintError::General:
        return "Error encountered during print.";
    case PrintError::Canceled:
        return "Printing canceled.";
    case PrintError::SpoolerAborted:
        return "Printing aborted in Print Manager.";
    case PrintError::DiskFull:
        return "Out of disk space";
    case PrintError::OutOfMemory:
        return "Out of memory";
    }
    // Reached only by a value outside the enumerators.
    return "Error encountered during print.";
}

Message printErrorMessage(const std::string& title, PrintError error) {
    Message message;
    // The box closes the reason with a full stop; a reason that has its own keeps one.
    const std::string reason = printErrorReason(error);
    message.text = "'" + title + "' not printed. " + reason;
    // "Out of memory" gains a full stop here, "Printing canceled." does not. The empty() test must
    // come first, as back() needs a character.
    if (reason.empty() || reason.back() != '.')
        message.text += '.';
    message.caption = PrintErrorCaption;
    message.icon = MessageIcon::Stop;
    return message;
}

} // namespace varno::print
