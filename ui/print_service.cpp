// SPDX-License-Identifier: MIT
#include "ui/print_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/print_qt_device.h"
#include "ui/print_setup_dialog.h"
#include "ui/text_codec.h"

namespace varno::ui {

namespace {

// The box shown while pages go out; Cancel stops before the next page.
class ProgressBox : public QDialog, public print::JobProgress {
public:
    ProgressBox(QWidget* owner, const std::string& title) : QDialog(owner), title_(title) {
        setWindowTitle(toQString(print::ProgressCaption));
        setWindowModality(Qt::NonModal);
        auto* layout = new QVBoxLayout(this);
        label_ = new QLabel(this);
        layout->addWidget(label_);
        auto* cancel = new QPushButton(toQString(print::ProgressCancelText), this);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    }

    void printingPage(int page) override {
        label_->setText(toQString(print::progressText(title_, page)));
        if (!isVisible())
            show();
        QApplication::processEvents();
    }
    bool cancelled() override {
        QApplication::processEvents();
        return cancelled_;
    }
    void reject() override { cancelled_ = true; }

private:
    std::string title_;
    QLabel* label_;
    bool cancelled_ = false;
};

// Keeps the window that printed disabled while the job runs.
class DisabledWhile {
public:
    explicit DisabledWhile(QWidget* window) : window_(window) {
        if (window_)
            window_->setEnabled(false);
    }
    ~DisabledWhile() {
        if (window_)
            window_->setEnabled(true);
    }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    QPointer<QWidget> window_;
};

void renderAll(print::Printout& printout, QPrinter& printer) {
    QtPrintDevice device(printer);
    print::preparePrintout(printout, device);
    print::printPages(printout, device, {});
}

} // namespace

PrintService::PrintService(QWidget* parent, UserPort& port) : parent_(parent), port_(port) {}

PrintService::~PrintService() = default;

QPrinter& PrintService::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QWidget* PrintService::owner() const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : parent_;
}

bool PrintService::printerSetup() {
    PrinterSetupDialog dialog(printer(), owner());
    return dialog.exec() == QDialog::Accepted;
}

PrintService::PreviewEnd PrintService::showPreview(print::Printout& printout, QWidget* parent) {
    QPrintPreviewDialog dialog(&printer(), parent);
    dialog.setWindowTitle(toQString(print::previewCaption(printout.title())));
    // The toolbar's own Print would print without the page range, the progress box and
    // the error texts of a job; the Print button below goes the way of every job.
    for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == QPrintPreviewDialog::tr("Print"))
                action->setVisible(false);
        }
    }
    bool printAsked = false;
    auto* printButton = new QPushButton(toQString(print::PreviewPrintText), &dialog);
    auto* closeButton = new QPushButton(toQString(print::PreviewCloseText), &dialog);
    // Return in the zoom or page number field must neither print nor close the preview.
    for (QPushButton* button : {printButton, closeButton})
        button->setAutoDefault(false);
    QObject::connect(printButton, &QPushButton::clicked, &dialog, [&] {
        printAsked = true;
        dialog.accept();
    });
    QObject::connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout()))
        layout->addLayout(buttons);

    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printout](QPrinter* printer) { renderAll(printout, *printer); });
    dialog.exec();
    return printAsked ? PreviewEnd::Print : PreviewEnd::Closed;
}

bool PrintService::preview(print::Printout& printout) {
    QWidget* window = owner();
    if (showPreview(printout, window) != PreviewEnd::Print)
        return false;
    nameOutputFile(printout.title());
    // No print dialog has named the file: it goes where the dialog would suggest it.
    QPrinter& printer = this->printer();
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(
            QDir::home().filePath(toQString(print::pdfFileName(printout.title()))));
    return printChosen(printout, choiceOnPrinter(false), window);
}

bool PrintService::run(print::Printout& printout) {
    QPrinter& printer = this->printer();
    QWidget* window = owner();
    // Measured once for the page count the dialog offers.
    QtPrintDevice measure(printer);
    const print::DialogInfo info = print::preparePrintout(printout, measure);

    bool pageRange = false;
    if (info.showDialog) {
        nameOutputFile(printout.title());
        QPrintDialog dialog(&printer, window);
        dialog.setWindowTitle(toQString(print::printDialogCaption(printout.title())));
        dialog.setOptions(
            QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
            QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        dialog.setMinMax(1, std::max(1, info.pageCount));
        dialog.setFromTo(1, std::max(1, info.pageCount));
        // Pages are drawn in order, each after the one before it; a reversed job would
        // need the last page first, so the dialog does not offer it.
        if (auto* reverse = dialog.findChild<QCheckBox*>(QStringLiteral("reverse")))
            reverse->hide();
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            QPushButton* previewButton = buttons->addButton(toQString(print::PreviewButtonText),
                                                            QDialogButtonBox::ActionRole);
            QObject::connect(previewButton, &QPushButton::clicked, &dialog, [&, buttons] {
                // The preview's Print is this dialog's OK (with its checks of the file to
                // print to): the job runs once, after the dialog, with what the dialog shows.
                if (showPreview(printout, &dialog) == PreviewEnd::Print)
                    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                        ok->click();
            });
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        pageRange = dialog.printRange() == QAbstractPrintDialog::PageRange;
    }
    return printChosen(printout, choiceOnPrinter(pageRange), window);
}

print::PrinterChoice PrintService::choiceOnPrinter(bool pageRange) {
    const QPrinter& printer = this->printer();
    print::PrinterChoice choice;
    choice.pageRange = pageRange;
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.printerMakesCopies = printer.supportsMultipleCopies();
    return choice;
}

bool PrintService::printChosen(print::Printout& printout, const print::PrinterChoice& choice,
                               QWidget* window) {
    QPrinter& printer = this->printer();
    // A printer chosen in the dialog may measure differently from the one the printout
    // was measured on, and a preview has bound the printout to the preview's device: the
    // pages are laid out again for the device they go to, which draws them all.
    QtPrintDevice device(printer);
    print::preparePrintout(printout, device);
    const print::JobOptions options = print::jobOptionsFor(choice);
    if (options.copies <= 1)
        return printPagesWithProgress(printout, device, options, window);
    // The page loop makes the copies: the printer is asked for one.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    const bool printed = printPagesWithProgress(printout, device, options, window);
    printer.setCopyCount(copies);
    return printed;
}

void PrintService::nameOutputFile(const std::string& title) {
    QPrinter& printer = this->printer();
    // The print dialog names a new PDF file after the document.
    printer.setDocName(toQString(title));
    // A file named after the last job gets this job's name in the same folder, so that
    // printing the roster after the results does not offer to overwrite the results. A
    // name the user typed is kept.
    const QString current = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !current.isEmpty() && !lastJob_.empty()) {
        const QFileInfo file(current);
        if (file.fileName() == toQString(print::pdfFileName(lastJob_)))
            printer.setOutputFileName(file.dir().filePath(toQString(print::pdfFileName(title))));
    }
    lastJob_ = title;
}

bool PrintService::printPagesWithProgress(print::Printout& printout, QtPrintDevice& device,
                                          const print::JobOptions& options, QWidget* window) {
    print::PrintError error = print::PrintError::None;
    {
        ProgressBox progress(window, printout.title());
        DisabledWhile disabled(window);
        error = print::printPages(printout, device, options, &progress);
    }
    if (error == print::PrintError::None)
        return true;
    port_.message(print::printErrorMessage(printout.title(), error));
    return false;
}

bool PrintService::printToPdf(print::Printout& printout, const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(printer().pageLayout());
    QtPrintDevice device(pdf);
    print::preparePrintout(printout, device);
    const print::PrintError error = print::printPages(printout, device, {});
    if (error == print::PrintError::None)
        return true;
    port_.message(print::printErrorMessage(printout.title(), error));
    return false;
}

} // namespace varno::ui
