// SPDX-License-Identifier: MIT
#pragma once
// "&Printer Setup" on Qt: a printer (the installed ones and a PDF file), its paper and its
// orientation, set on the program's one QPrinter when the user says OK. Qt's print
// dialog would offer the page range, copies and their order as well, which setting a
// printer up has no use for.
#include <QDialog>
#include <QPageSize>
#include <vector>

class QComboBox;
class QPrinter;
class QRadioButton;

namespace varno::ui {

class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(QPrinter& printer, QWidget* parent);

    void accept() override;

private:
    bool printsToFile() const;
    // Fills the paper list with what the chosen printer takes, keeping the paper chosen
    // so far where it can.
    void offerPapers(const QString& wanted);
    void printerChanged();

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    std::vector<QPageSize> paperSizes_;
};

} // namespace varno::ui
