// SPDX-License-Identifier: MIT
#pragma once
// The program's printing: one printer object for the whole run, "&Printer Setup", and
// print jobs with the print dialog (printer, copies, page range, print to PDF), a print
// preview whose Print is the dialog's OK, a progress box with Cancel while the window
// that printed is disabled, and the "Print Error" box. run() is what the Qt user port's
// print handler calls.
#include <QString>
#include <memory>
#include <string>

#include "core/user_port.h"
#include "print/print_job.h"
#include "print/printout.h"

class QPrinter;
class QWidget;

namespace varno::ui {

class QtPrintDevice;

inline constexpr int PrinterSetupCommand = 353;

class PrintService {
public:
    // Dialogs and messages go to the window active when a job starts, else to parent.
    PrintService(QWidget* parent, UserPort& port);
    ~PrintService();

    // The one printer, made at the first print or printer set-up: making it asks the
    // printing system for its printers, which a start without printing does not need.
    QPrinter& printer();
    bool hasPrinter() const { return printer_ != nullptr; }

    // "&Printer Setup": choose the printer, its paper and orientation; false when cancelled.
    bool printerSetup();
    // A whole job: the print dialog (when the printout asks for one), then the pages.
    // False when cancelled or failed; failures have been reported.
    bool run(print::Printout& printout);
    // The print preview of a printout, all its pages, on the current printer. Its Print
    // prints the whole printout as the print dialog's OK does; true when that printed.
    bool preview(print::Printout& printout);
    // Writes the printout to a PDF file without any dialog; failures are reported.
    bool printToPdf(print::Printout& printout, const QString& path);

private:
    enum class PreviewEnd { Closed, Print };
    PreviewEnd showPreview(print::Printout& printout, QWidget* parent);
    // What the print dialog's OK and the preview's Print both do: lay the printout out
    // for the printer as it is now set up and print the pages chosen, with the progress
    // box and the error box.
    bool printChosen(print::Printout& printout, const print::PrinterChoice& choice,
                     QWidget* window);
    print::PrinterChoice choiceOnPrinter(bool pageRange);
    bool printPagesWithProgress(print::Printout& printout, QtPrintDevice& device,
                                const print::JobOptions& options, QWidget* owner);
    QWidget* owner() const;
    void nameOutputFile(const std::string& title);

    QWidget* parent_;
    UserPort& port_;
    std::unique_ptr<QPrinter> printer_;
    std::string lastJob_;
};

} // namespace varno::ui
