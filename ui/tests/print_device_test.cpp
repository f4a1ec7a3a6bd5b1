// SPDX-License-Identifier: MIT
#include "ui/print_qt_device.h"

#include <cstdio>
#include <functional>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/player_record.h"
#include "print/line_list_printout.h"
#include "print/sheet_printout.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/print_service.h"

namespace varno::ui {
namespace {

// Listing lines that look like a roster.
inline std::vector<std::string> testLines(int players) {
    // Four heading lines come before the players, so testLines(3) returns 7 lines and
    // testLines(130) returns 134.
    std::vector<std::string> lines{"                       *** VARNO PLAYER ROSTER ***", " ",
                                   "  Player   Name                      Address/Location"
                                   "          Phone",
                                   " "};
    for (int i = 1; i <= players; ++i) {
        // For player numbers up to 999 the field widths add up to a row of 71 characters, well
        // inside the buffer; snprintf would cut a longer row short instead of running past the
        // end.
        char line[128];
        std::snprintf(line, sizeof line, "%3d. P%-4d Player number %-11d Room %-20d 555-%04d", i, i,
                      i, i, i);
        lines.push_back(line);
    }
    return lines;
}

// Counts page objects by searching the raw bytes of the file, so it sees page dictionaries that
// are written uncompressed. The character after "/Type /Page" is part of each pattern because the
// page tree's own "/Type /Pages" would otherwise count as a page. A file that cannot be opened
// gives -1, which callers can tell from a PDF without pages.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
               bytes.count("/Type /Page "));
}

// The visible push button with this text, or nullptr.
QPushButton* buttonTitled(const QWidget* dialog, const QString& text) {
    // The text must match exactly, mnemonic ampersand included: "&Print" is found where "Print"
    // would not be. Buttons of a hidden dialog are not visible themselves, so once a dialog has
    // closed this returns nullptr.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == text)
            return button;
    return nullptr;
}

// Closed dialogs may still exist as top-level widgets, hence the test for visibility before the
// type. The casts also accept classes derived from the two Qt dialogs.
bool printDialogOrPreviewVisible() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && (qobject_cast<const QPrintDialog*>(window) ||
                                    qobject_cast<const QPrintPreviewDialog*>(window)))
            return true;
    return false;
}

// Pages that tell the preview's drawing from a job's: a job's pages are drawn while the
// progress box is up.
class WatchedPrintout : public print::Printout {
public:
    explicit WatchedPrintout(int pages) : Printout("VARNO ROSTER"), pages_(pages) {}
    // The device given last is the one printPage draws on, so this must be called before the first
    // page and the device must outlive the drawing.
    void setPrintParams(print::PrintDevice& device, print::Size) override { device_ = &device; }
    print::DialogInfo getDialogInfo() override { return {true, pages_}; }
    void printPage(int page, const print::Rect&) override {
        device_->drawText(0, 0, "page " + std::to_string(page));
        // A page counts towards the job if a visible window titled "Printing" exists while it is
        // drawn; pages drawn for a preview leave jobPages alone. The dialog flag is sticky, so one
        // page drawn with a print dialog or preview still open is enough to set it.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == "Printing") {
                jobPages.push_back(page);
                dialogOpenDuringJob = dialogOpenDuringJob || printDialogOrPreviewVisible();
            }
        }
    }
    // The argument is the page being asked about, counted from 1: with five pages, 5 gives true
    // and 6 gives false.
    bool hasNextPage(int page) override { return page <= pages_; }

    // Holds pages in drawing order with repeats kept, so a job that ran twice shows up as 1 to 5
    // followed by 1 to 5 again.
    std::vector<int> jobPages;
    bool dialogOpenDuringJob = false;

private:
    int pages_;
};

// A service whose printer writes a PDF file, and a printout of five pages.
struct PdfJob {
    // The order of the members matters. The path is built from the folder and the service is
    // constructed with the port, so both must exist first; destruction runs backwards, so the
    // service and its printer are gone before the temporary folder is removed.
    QTemporaryDir dir;
    testing::ScriptedPort port;
    PrintService service{nullptr, port};
    QString path = dir.filePath("VARNO ROSTER.pdf");
    WatchedPrintout printout{5};
    PdfJob() {
        service.printer().setOutputFormat(QPrinter::PdfFormat);
        service.printer().setOutputFileName(path);
    }
};

// Gives the font tests a paint device with a printer's resolution and no need for a real printer.
// The folder is declared first so that it outlives the printer pointing into it.
struct PdfPrinter {
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    PdfPrinter() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("probe.pdf"));
    }
};

TEST(QtPrintDevice, WindowsFaceNamesResolveToMetricCompatibleFonts) {
    PdfPrinter pdf;
    QtPrintDevice device(pdf.printer);
    const struct {
        const char* face;
        const char* family;
    } cases[] = {{"Courier New", "Liberation Mono"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Arial", "Liberation Sans"}};
    for (const auto& c : cases) {
        print::FontSpec fontSpec;
        fontSpec.face = c.face;
        fontSpec.height = 50;
        // QFontInfo reports the font that was actually matched, while the QFont would just repeat
        // the name requested. The Liberation families therefore have to be installed where this
        // test runs.
        EXPECT_EQ(QFontInfo(device.qfont(fontSpec)).family(), c.family) << c.face;
    }
    // The listings' default font is fixed-pitch as well.
    EXPECT_EQ(QFontInfo(device.currentQFont()).family(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(device.currentQFont()).fixedPitch());
}

TEST(QtPrintDevice, SheetFontMeasuresAboutWhatWasAskedFor) {
    PdfPrinter pdf;
    QtPrintDevice device(pdf.printer);
    const int lpx = device.pixelsPerInchX();
    const int lpy = device.pixelsPerInchY();
    ASSERT_GT(lpy, 0);
    const print::FontHandle font = device.createFont(print::SheetFont(lpx, lpy));
    device.selectFont(font);
    const print::FontMetrics metrics = device.fontMetrics();
    // A sixth of an inch high, ten characters to the inch, within a few percent.
    EXPECT_NEAR(metrics.height, lpy / 6, lpy / 6 / 20);
    // Both tolerances are a twentieth of the expected size. At 1200 pixels per inch the height
    // should be 200 give or take 10, and the width 120 give or take 6. The divisions are in
    // integers, so below 200 pixels per inch the width tolerance would shrink to 0.
    EXPECT_NEAR(metrics.averageCharWidth, lpx / 10, lpx / 10 / 20);
    // Fixed pitch: ten characters are ten times one, give or take rounding.
    EXPECT_NEAR(device.textWidth("0123456789"), 10 * device.textWidth("0"), 10);
    // Another font is selected first so that the device is not left using the handle about to be
    // deleted.
    device.selectFont(print::DefaultFont);
    device.deleteFont(font);
}

// Widths are remembered per font: the same text measures as its font makes it, whichever
// font measured it before, and a font made after another is deleted measures anew.
TEST(QtPrintDevice, EachTextMeasuresInTheFontSelected) {
    PdfPrinter pdf;
    QtPrintDevice device(pdf.printer);
    const print::FontSpec small =
        print::SheetFont(device.pixelsPerInchX(), device.pixelsPerInchY());
    print::FontSpec large = small;
    // Height and width grow together, which keeps the proportions of the face. The check below
    // asks for more than twice the width, not exactly three times, to leave room for rounding.
    large.height *= 3;
    large.width *= 3;
    // Leaves the font selected after measuring; later steps rely on that to know which font is
    // current.
    const auto widthIn = [&device](print::FontHandle font) {
        device.selectFont(font);
        return device.textWidth("MMMM");
    };
    const print::FontHandle first = device.createFont(small);
    const int smallWidth = widthIn(first);
    print::FontHandle other = device.createFont(large);
    const int largeWidth = widthIn(other);
    EXPECT_GT(largeWidth, 2 * smallWidth);
    // The large font measured this same text in between. Widths remembered by text alone would
    // give the large width here.
    EXPECT_EQ(widthIn(first), smallWidth);
    const int defaultWidth = widthIn(print::DefaultFont);
    // The default font is still selected from the line above. Measuring it directly on the same
    // printer gives an independent figure at the same resolution.
    EXPECT_EQ(defaultWidth, QFontMetrics(device.currentQFont(), &pdf.printer)
                                .horizontalAdvance(QStringLiteral("MMMM")));
    // The default font is current at this point, so the deleted font is not in use. The next font
    // is made from the same specification and must measure the same, even if it were given the old
    // handle.
    device.deleteFont(other);
    other = device.createFont(large);
    EXPECT_EQ(widthIn(other), largeWidth);
    device.selectFont(first);
    EXPECT_EQ(device.textWidth("MMMM"), smallWidth);
}

TEST(PrintService, WritesAListingToPdf) {
    QTemporaryDir dir;
    testing::ScriptedPort port;
    PrintService service(nullptr, port);
    const std::vector<std::string> lines = testLines(130); // three pages
    print::LineListPrintout printout("VARNO ROSTER", lines);
    const QString path = dir.filePath("roster.pdf");
    ASSERT_TRUE(service.printToPdf(printout, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // The expected count comes from the printout itself, so a change in lines per page does not
    // break the test.
    EXPECT_EQ(pdfPageCount(path), printout.getDialogInfo().pageCount);
    // Setting this variable to a file path keeps a copy of the PDF to look at, since the temporary
    // folder disappears at the end of the test. QFile::copy does not overwrite, so an existing
    // file at that path stays as it was.
    if (const QByteArray keep = qgetenv("VARNO_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(path, QString::fromLocal8Bit(keep));
}

TEST(PrintService, AJobThroughThePrintDialogDrawsItsLines) {
    // The printout measures itself before the dialog opens, and a preview from the
    // dialog measures it again on the preview's own printer; the pages must still be
    // drawn on the printer the job ends up with, or the sheets come out blank.
    for (const bool previewFirst : {false, true}) {
        QTemporaryDir dir;
        testing::ScriptedPort port;
        PrintService service(nullptr, port);
        const QString path = dir.filePath("results.pdf");
        service.printer().setOutputFormat(QPrinter::PdfFormat);
        service.printer().setOutputFileName(path);
        const std::vector<std::string> lines = testLines(3);
        print::LineListPrintout printout("NFL RESULTS", lines);
        // The handler has to be in place before run is called, because run does not return until
        // its dialog has been ended.
        testing::whenModal([previewFirst](QWidget* dialog) {
            // Pages are drawn in order only, so the dialog offers no reversed job.
            const auto* reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
            // isHidden asks whether the box itself was hidden. Testing isVisible would also pass
            // if the box merely sat in a part of the dialog that is not showing.
            EXPECT_TRUE(reverse != nullptr && reverse->isHidden());
            if (previewFirst) {
                for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                    if (button->text() == "Pre&view...") {
                        // Set up before the click for the same reason as the outer handler: the
                        // click opens the preview and comes back once it is closed. The print
                        // dialog is then still open and is accepted below.
                        testing::whenModal([](QWidget* preview) { preview->close(); });
                        button->click();
                    }
                }
            }
            qobject_cast<QDialog*>(dialog)->accept();
        });
        ASSERT_TRUE(service.run(printout)) << previewFirst;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A page with text on it carries the font the text was set in.
        EXPECT_TRUE(file.readAll().contains("/BaseFont")) << previewFirst;
    }
}

TEST(PrintService, EachJobToPdfSuggestsAFileNamedAfterIt) {
    QTemporaryDir dir;
    testing::ScriptedPort port;
    PrintService service(nullptr, port);
    service.printer().setOutputFormat(QPrinter::PdfFormat);
    const std::vector<std::string> lines = testLines(3);
    // The file the dialog accepts is the one the printer holds when it opens.
    const auto printAs = [&](const char* job) {
        print::LineListPrintout printout(job, lines);
        testing::whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
        EXPECT_TRUE(service.run(printout)) << job;
        return QFileInfo(service.printer().outputFileName()).fileName();
    };
    service.printer().setOutputFileName(dir.filePath("NFL RESULTS.pdf"));
    EXPECT_EQ(printAs("NFL RESULTS"), "NFL RESULTS.pdf");
    // The printer still holds "NFL RESULTS.pdf", named after the previous job, so that name gives
    // way to this job's. The folder stays the same, as the two existence checks below confirm.
    EXPECT_EQ(printAs("VARNO ROSTER"), "VARNO ROSTER.pdf");
    EXPECT_TRUE(QFile::exists(dir.filePath("NFL RESULTS.pdf")));
    EXPECT_TRUE(QFile::exists(dir.filePath("VARNO ROSTER.pdf")));
    // A name of the user's own stays for the next job.
    service.printer().setOutputFileName(dir.filePath("week 1.pdf"));
    EXPECT_EQ(printAs("NFL RESULTS"), "week 1.pdf");
}

TEST(PrintService, MakesItsPrinterAtItsFirstUseWhicheverItIs) {
    // The service comes with the main window; its printer only with the first printing
    // command, even one that is cancelled.
    const std::vector<std::string> lines = testLines(3);
    // Each entry is a label for failure messages and a call that opens a dialog. The listing is
    // captured by reference, so it must live as long as this table.
    const std::pair<const char*, std::function<void(PrintService&)>> uses[] = {
        {"printer set-up", [](PrintService& service) { service.printerSetup(); }},
        {"print job",
         [&lines](PrintService& service) {
             print::LineListPrintout printout("NFL RESULTS", lines);
             service.run(printout);
         }},
        {"preview",
         [&lines](PrintService& service) {
             print::LineListPrintout printout("NFL RESULTS", lines);
             service.preview(printout);
         }},
    };
    for (const auto& [name, use] : uses) {
        // A fresh service for each use, since a printer made by one entry would hide that the next
        // one failed to make its own.
        testing::ScriptedPort port;
        PrintService service(nullptr, port);
        EXPECT_FALSE(service.hasPrinter()) << name;
        testing::whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        use(service);
        EXPECT_TRUE(service.hasPrinter()) << name;
    }
}

TEST(PrintService, PrinterSetupConfirmsWithOkNotPrint) {
    testing::ScriptedPort port;
    PrintService service(nullptr, port);
    QStringList buttons;
    // The texts are gathered while the dialog is open, because its buttons stop being visible once
    // it closes. Accepting it is what makes printerSetup return true.
    testing::whenModal([&buttons](QWidget* dialog) {
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible())
                buttons << button->text();
        qobject_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(service.printerSetup());
    EXPECT_TRUE(buttons.contains("&OK")) << buttons.join(", ").toStdString();
    EXPECT_FALSE(buttons.contains("&Print")) << buttons.join(", ").toStdString();
}

TEST(PrintService, FailedJobShowsThePrintErrorBox) {
    testing::ScriptedPort port;
    PrintService service(nullptr, port);
    const std::vector<std::string> lines = testLines(3);
    print::LineListPrintout printout("VARNO ROSTER", lines);
    // The message is announced to the port before the job runs. Its text carries the printout's
    // title, and the path below fails because its folder does not exist.
    port.expectMessage({"'VARNO ROSTER' not printed. Error encountered during print.",
                        "Print Error", MessageIcon::Stop});
    EXPECT_FALSE(service.printToPdf(printout, "/nonexistent-folder/roster.pdf"));
}

TEST(PrintPreview, PrintRunsTheWholeJobOnceAndCloseNothing) {
    // The expected pages also decide the other results: an empty list means that preview returns
    // false and no file is written, which pdfPageCount reports as -1.
    const struct {
        const char* button;
        std::vector<int> jobPages;
    } cases[] = {{"&Print", {1, 2, 3, 4, 5}}, {"&Close", {}}};
    for (const auto& c : cases) {
        PdfJob job;
        bool bothOffered = false;
        testing::whenModal([&](QWidget* preview) {
            // Both buttons are looked up before either is clicked, since a closed preview has no
            // visible buttons left to find.
            bothOffered = buttonTitled(preview, "&Print") && buttonTitled(preview, "&Close");
            if (QPushButton* button = buttonTitled(preview, c.button))
                button->click();
        });
        EXPECT_EQ(job.service.preview(job.printout), !c.jobPages.empty()) << c.button;
        EXPECT_TRUE(bothOffered) << c.button;
        EXPECT_EQ(job.printout.jobPages, c.jobPages) << c.button;
        EXPECT_FALSE(job.printout.dialogOpenDuringJob) << c.button;
        EXPECT_EQ(pdfPageCount(job.path), c.jobPages.empty() ? -1 : 5) << c.button;
    }
}

TEST(PrintPreview, FromThePrintDialogItsPrintIsTheDialogsOk) {
    // Print in the preview ends the print dialog and prints the range chosen there;
    // Close goes back to the dialog, whose OK prints it. Either way the job runs once.
    for (const char* previewEnd : {"&Print", "&Close"}) {
        // One side is a std::string so that the characters are compared; two plain pointers would
        // compare by address.
        const bool previewPrints = previewEnd == std::string("&Print");
        PdfJob job;
        bool dialogEndedWithPreview = false;
        testing::whenModal([&](QWidget* dialog) {
            auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
            auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
            QPushButton* previewButton = buttonTitled(dialog, "Pre&view...");
            ASSERT_TRUE(range && from && to && previewButton);
            // The range is chosen before the preview opens, because the preview's Print has to use
            // it without a return to this dialog.
            range->setChecked(true);
            from->setValue(2);
            to->setValue(3);
            testing::whenModal([&](QWidget* preview) {
                if (QPushButton* button = buttonTitled(preview, previewEnd))
                    button->click();
            });
            previewButton->click();
            // The click returns after the preview has ended. By then its Print has closed this
            // dialog too, while its Close leaves it visible and the job still to be started with
            // the button below.
            dialogEndedWithPreview = !dialog->isVisible();
            if (QPushButton* ok = buttonTitled(dialog, "&Print"); ok && !dialogEndedWithPreview)
                ok->click();
        });
        EXPECT_TRUE(job.service.run(job.printout)) << previewEnd;
        EXPECT_EQ(dialogEndedWithPreview, previewPrints) << previewEnd;
        // Pages 2 and 3 once each; a job run from both the preview and the dialog would give 2, 3,
        // 2, 3.
        EXPECT_EQ(job.printout.jobPages, (std::vector<int>{2, 3})) << previewEnd;
        EXPECT_FALSE(job.printout.dialogOpenDuringJob) << previewEnd;
        EXPECT_EQ(pdfPageCount(job.path), 2) << previewEnd;
    }
}

TEST(PrinterSetup, OffersPrinterPaperAndOrientationOnlyAndOkKeepsThem) {
    for (const bool ok : {true, false}) {
        testing::ScriptedPort port;
        PrintService service(nullptr, port);
        QPrinter& printer = service.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The starting values differ from the Legal and landscape chosen in the dialog, so a
        // cancelled dialog that still changed the printer would be noticed.
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        QStringList controls;
        QString printerShown;
        testing::whenModal([&](QWidget* dialog) {
            // Lists what the user can see: buttons by their text, input fields by object name
            // because they have no caption of their own. A visible spin box, such as one for
            // copies, would add its name and fail the comparison.
            for (QWidget* child : dialog->findChildren<QWidget*>()) {
                if (!child->isVisible())
                    continue;
                if (auto* button = qobject_cast<QAbstractButton*>(child))
                    controls << button->text();
                else if (qobject_cast<QComboBox*>(child) || qobject_cast<QSpinBox*>(child) ||
                         qobject_cast<QLineEdit*>(child))
                    controls << child->objectName();
            }
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printer"));
            auto* papers = dialog->findChild<QComboBox*>(QStringLiteral("paper"));
            auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
            QPushButton* end = buttonTitled(dialog, ok ? "&OK" : "&Cancel");
            ASSERT_TRUE(printers && papers && landscape && end);
            // Read while the dialog is open and compared after it has closed.
            printerShown = printers->currentText();
            papers->setCurrentIndex(papers->findText(QPageSize(QPageSize::Legal).name()));
            landscape->click();
            end->click();
        });
        EXPECT_EQ(service.printerSetup(), ok);
        // Sorting makes the comparison independent of the order in which the widgets were created.
        // The ampersand sorts before letters and capitals before small letters, hence "Por&trait"
        // ahead of "paper".
        controls.sort();
        EXPECT_EQ(controls.join(", ").toStdString(),
                  "&Cancel, &Landscape, &OK, Por&trait, paper, printer");
        EXPECT_EQ(printerShown.toStdString(), "Print to File (PDF)");
        // With OK the printer ends up on Legal in landscape; with Cancel it is still on A4 in
        // portrait. The output format must remain PDF in both cases.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), ok ? QPageSize::Legal : QPageSize::A4)
            << ok;
        EXPECT_EQ(printer.pageLayout().orientation(),
                  ok ? QPageLayout::Landscape : QPageLayout::Portrait)
            << ok;
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat) << ok;
    }
}

} // namespace
} // namespace varno::ui
