// SPDX-License-Identifier: MIT
#include "ui/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "print/printer_setup.h"
#include "ui/text_codec.h"

namespace varno::ui {

namespace {

// A PDF takes any paper: every standard size, in Qt's order (the usual ones first).
std::vector<QPageSize> standardPaperSizes() {
    std::vector<QPageSize> sizes;
    // Ids run from 0 through LastPageSize, inclusive. Custom is skipped because it stands for a
    // size the caller supplies, so there is no standard paper to offer under that id.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
        if (id != QPageSize::Custom)
            sizes.emplace_back(static_cast<QPageSize::PageSizeId>(id));
    return sizes;
}

// The key identifies a paper when lists are compared; the combo box shows name() instead, which is
// meant for reading.
std::string paperName(const QPageSize& size) {
    return fromQString(size.key());
}

} // namespace

// Only reads the printer: what the user picks stays in the widgets until accept() writes it, so
// Cancel leaves the printer as it was. The printer is held by reference and must outlive the
// dialog.
PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setWindowTitle(toQString(print::PrinterSetupCaption));

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("printer"));
    printers_->addItems(QPrinterInfo::availablePrinterNames());
    // The PDF entry must stay last, since printsToFile() recognises it by position. With three
    // installed printers it has index 3; with none it is the only entry, index 0.
    printers_->addItem(toQString(print::PdfPrinterName));
    // findText gives -1 for a name not in the list, and the selection then falls back to the PDF
    // entry.
    const int named = printers_->findText(printer_.printerName());
    printers_->setCurrentIndex(printer_.outputFormat() == QPrinter::PdfFormat || named < 0
                                   ? printers_->count() - 1
                                   : named);

    papers_ = new QComboBox(this);
    papers_->setObjectName(QStringLiteral("paper"));
    // Needs the printer already selected, as offerPapers() reads it from the combo box. The change
    // signal is connected only afterwards, so filling the lists here does not run
    // printerChanged().
    offerPapers(printer_.pageLayout().pageSize().key());
    connect(printers_, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::printerChanged);

    auto* orientation = new QGroupBox(toQString(print::OrientationLabel), this);
    portrait_ = new QRadioButton(toQString(print::PortraitText), orientation);
    portrait_->setObjectName(QStringLiteral("portrait"));
    landscape_ = new QRadioButton(toQString(print::LandscapeText), orientation);
    landscape_->setObjectName(QStringLiteral("landscape"));
    (printer_.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)
        ->setChecked(true);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PrinterSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrinterSetupDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(toQString(print::PrinterLabel), printers_);
    form->addRow(toQString(print::PaperLabel), papers_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
}

bool PrinterSetupDialog::printsToFile() const {
    return printers_->currentIndex() == printers_->count() - 1;
}

void PrinterSetupDialog::offerPapers(const QString& wanted) {
    // Stays an invalid page size for the PDF entry, which has no default paper of its own.
    QPageSize printerDefault;
    paperSizes_.clear();
    if (!printsToFile()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printers_->currentText());
        const QList<QPageSize> supported = info.supportedPageSizes();
        paperSizes_.assign(supported.begin(), supported.end());
        printerDefault = info.defaultPageSize();
    }
    // A printer that names no papers of its own is offered the standard ones.
    if (paperSizes_.empty())
        paperSizes_ = standardPaperSizes();

    // names, the combo box and paperSizes_ are filled in the same order, so one index means the
    // same paper in all three.
    std::vector<std::string> names;
    papers_->clear();
    for (const QPageSize& size : paperSizes_) {
        names.push_back(paperName(size));
        papers_->addItem(size.name());
    }
    papers_->setCurrentIndex(static_cast<int>(
        print::paperToSelect(names, fromQString(wanted), paperName(printerDefault))));
}

void PrinterSetupDialog::printerChanged() {
    // The combo box already shows the new printer, but paperSizes_ still holds the old one's
    // papers. The key has to be taken from it before offerPapers() clears the list.
    const int chosen = papers_->currentIndex();
    offerPapers(chosen >= 0 ? paperSizes_[static_cast<std::size_t>(chosen)].key() : QString());
}

void PrinterSetupDialog::accept() {
    if (printsToFile()) {
        // The file itself is named in the print dialog of each job.
        printer_.setOutputFormat(QPrinter::PdfFormat);
    } else {
        // A file name left from printing to a file would send the pages there.
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(printers_->currentText());
    }
    // Choosing a printer resets its paper to the printer's default: the paper comes after.
    const int paper = papers_->currentIndex();
    // The index is -1 when no paper is selected; the printer then keeps the paper it has.
    if (paper >= 0)
        printer_.setPageSize(paperSizes_[static_cast<std::size_t>(paper)]);
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    // Closes the dialog with the Accepted result, which PrintService::printerSetup() turns into
    // true.
    QDialog::accept();
}

} // namespace varno::ui
