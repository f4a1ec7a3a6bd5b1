#include "ui/print_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/print_qt_device.h"
#include "ui/text_codec.h"

namespace varno::ui {

namespace {

// The box shown while pages go out; Cancel stops before the next page.
class ProgressBox : public QDialog, public print::JobProgress {
public:
    ProgressBox(QWidget* owner, const std::string& title) : QDialog(owner), title_(title) {
        setWindowTitle(QStringLiteral("Printing"));
        setWindowModality(Qt::NonModal);
        auto* layout = new QVBoxLayout(this);
        label_ = new QLabel(this);
        layout->addWidget(label_);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    }

    void printingPage(int page) override {
        label_->setText(QStringLiteral("Printing '%1', page %2").arg(toQString(title_)).arg(page));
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
    QPrintDialog dialog(&printer(), owner());
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // Printing to a file is a printer of its own here: without it a machine with no
    // printer installed offers nothing to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    // Setting up prints nothing; the dialog's own button says "Print".
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("&OK"));
    return dialog.exec() == QDialog::Accepted;
}

void PrintService::preview(print::Printout& printout, QWidget* parent) {
    QPrintPreviewDialog dialog(&printer(), parent ? parent : owner());
    dialog.setWindowTitle(QStringLiteral("Print Preview - %1").arg(toQString(printout.title())));
    // Paper is spent only through the print dialog, with its page range and progress box.
    for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == QPrintPreviewDialog::tr("Print"))
                action->setVisible(false);
        }
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printout](QPrinter* printer) { renderAll(printout, *printer); });
    dialog.exec();
}

bool PrintService::run(print::Printout& printout) {
    QPrinter& printer = this->printer();
    QWidget* window = owner();
    // One device for the whole job: the printout keeps the device it was prepared on and
    // draws its pages there.
    auto device = std::make_unique<QtPrintDevice>(printer);
    const print::DialogInfo info = print::preparePrintout(printout, *device);
    const int dpi = printer.resolution();
    const QRect page = printer.pageLayout().paintRectPixels(dpi);

    print::JobOptions options;
    if (info.showDialog) {
        nameOutputFile(printout.title());
        QPrintDialog dialog(&printer, window);
        dialog.setWindowTitle(QStringLiteral("Print - %1").arg(toQString(printout.title())));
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
            QPushButton* previewButton =
                buttons->addButton(QStringLiteral("Pre&view..."), QDialogButtonBox::ActionRole);
            QObject::connect(previewButton, &QPushButton::clicked, &dialog,
                             [&] { preview(printout, &dialog); });
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
            options.fromPage = std::max(1, printer.fromPage());
            options.toPage = printer.toPage();
        }
    }
    // A printer chosen in the dialog may measure differently from the one asked first,
    // and a preview from the dialog has bound the printout to the preview's device: the
    // pages are laid out again for the device they go to.
    if (printer.resolution() != dpi || printer.pageLayout().paintRectPixels(dpi) != page)
        device = std::make_unique<QtPrintDevice>(printer);
    print::preparePrintout(printout, *device);
    if (!printer.supportsMultipleCopies() && printer.copyCount() > 1) {
        options.copies = printer.copyCount();
        options.collate = printer.collateCopies();
        printer.setCopyCount(1);
        const bool printed = printPagesWithProgress(printout, *device, options, window);
        printer.setCopyCount(options.copies);
        return printed;
    }
    return printPagesWithProgress(printout, *device, options, window);
}

void PrintService::nameOutputFile(const std::string& title) {
    QPrinter& printer = this->printer();
    const QString job = toQString(title);
    // The print dialog names a new PDF file after the document.
    printer.setDocName(job);
    // A file named after the last job gets this job's name in the same folder, so that
    // printing the roster after the results does not offer to overwrite the results. A
    // name the user typed is kept.
    const QString current = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !current.isEmpty() &&
        !lastJob_.isEmpty()) {
        const QFileInfo file(current);
        if (file.fileName() == lastJob_ + QStringLiteral(".pdf"))
            printer.setOutputFileName(file.dir().filePath(job + QStringLiteral(".pdf")));
    }
    lastJob_ = job;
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
