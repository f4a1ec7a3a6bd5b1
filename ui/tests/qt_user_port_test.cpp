// SPDX-License-Identifier: MIT
// What the Qt port builds for the program's requests: message boxes, file dialogs,
// the refusal of names, printing without a print service, the colour chooser's slots.
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include "print/printout.h"
#include "testing/qt/dialog_driver.h"
#include "ui/choice_box.h"
#include "ui/file_chooser.h"
#include "ui/message_box.h"
#include "ui/qt_user_port.h"

namespace varno::ui {
namespace {

// Checks the Qt side of the program's requests at two levels. Builders and converters such as
// buildMessageBox, answerFor and acceptedPath are called directly and their widgets or values
// inspected, while QtUserPort runs its real modal dialogs. A port call blocks until its dialog
// ends, so the callback that drives the dialog is handed to whenModal before the call. Each
// callback has to end its dialog, or the test would hang in the port call.
TEST(MessageBoxes, IconButtonsAndDefaultAreThoseAskedFor) {
    struct Case {
        MessageIcon icon;
        MessageButtons buttons;
        Answer defaultButton;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton qtDefault;
    };
    using B = QMessageBox;
    // The third and fifth rows name a default that is not the first button, so a box that simply
    // took its first button would fail there.
    const Case cases[] = {
        {MessageIcon::None, MessageButtons::Ok, Answer::Ok, B::NoIcon, B::Ok, B::Ok},
        {MessageIcon::Information, MessageButtons::Ok, Answer::Ok, B::Information, B::Ok, B::Ok},
        {MessageIcon::Exclamation, MessageButtons::OkCancel, Answer::Cancel, B::Warning,
         B::Ok | B::Cancel, B::Cancel},
        {MessageIcon::Question, MessageButtons::YesNo, Answer::Yes, B::Question, B::Yes | B::No,
         B::Yes},
        {MessageIcon::Stop, MessageButtons::YesNo, Answer::No, B::Critical, B::Yes | B::No, B::No},
        {MessageIcon::Question, MessageButtons::YesNoCancel, Answer::Ok, B::Question,
         B::Yes | B::No | B::Cancel, B::Yes}, // a default the box lacks: its first button
    };
    for (const auto& c : cases) {
        Message m;
        // The program's CR LF line end has to reach the box as a lone LF, which the last check of
        // the loop compares.
        m.text = "Delete ABC?\r\nReally";
        m.caption = "VARNO for Windows";
        m.icon = c.icon;
        m.buttons = c.buttons;
        m.defaultButton = c.defaultButton;
        auto box = buildMessageBox(m, nullptr);
        EXPECT_EQ(box->icon(), c.qtIcon) << static_cast<int>(c.icon);
        EXPECT_EQ(box->standardButtons(), c.qtButtons) << static_cast<int>(c.buttons);
        // Stops here when no default was set, so that the comparison below is about a real button.
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.qtDefault);
        EXPECT_EQ(box->windowTitle(), "VARNO for Windows");
        EXPECT_EQ(box->text(), "Delete ABC?\nReally");
    }
}

TEST(MessageBoxes, NoCaptionShowsABlankTitleBar) {
    Message m;
    m.text = "Invalid number!";
    m.caption = "";
    auto box = buildMessageBox(m, nullptr);
    box->show();
    // The native window exists only once the box is shown, and the title is read from it because
    // that is what the title bar gets, whatever windowTitle() says.
    ASSERT_NE(box->windowHandle(), nullptr);
    // An empty native title would be replaced by the application's name.
    const QString shown = box->windowHandle()->title();
    EXPECT_FALSE(shown.isEmpty());
    // Blank here means at least one character, all of it white space.
    EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
    box->close();
}

TEST(MessageBoxes, AShortTextStillShowsTheWholeCaption) {
    Message m;
    // The caption keeps its default, so the width is measured against the title the box really
    // ends up with.
    m.text = "Help not found!";
    auto box = buildMessageBox(m, nullptr);
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    // Text of this length would not widen the box enough by itself. The caption is measured in
    // bold and the box must exceed it by more than 60 pixels.
    EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 60);
    box->close();
}

TEST(MessageBoxes, PressedButtonsBecomeAnswers) {
    EXPECT_EQ(answerFor(QMessageBox::Yes, MessageButtons::YesNo), Answer::Yes);
    EXPECT_EQ(answerFor(QMessageBox::No, MessageButtons::YesNoCancel), Answer::No);
    EXPECT_EQ(answerFor(QMessageBox::Cancel, MessageButtons::OkCancel), Answer::Cancel);
    // NoButton means that no button was pressed. The answer is then Cancel where the box has it,
    // otherwise No, and Ok for a box with nothing else.
    EXPECT_EQ(answerFor(QMessageBox::NoButton, MessageButtons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(answerFor(QMessageBox::NoButton, MessageButtons::YesNo), Answer::No);
    EXPECT_EQ(answerFor(QMessageBox::NoButton, MessageButtons::Ok), Answer::Ok);

    // Now the same through the port: clicking No ends the modal box, and message() has to return
    // the matching Answer.
    QtUserPort port;
    varno::testing::whenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    Message m;
    m.text = "Save?";
    m.buttons = MessageButtons::YesNoCancel;
    m.icon = MessageIcon::Question;
    EXPECT_EQ(port.message(m), Answer::No);
}

TEST(MessageBoxes, OpenOverTheDialogThatAsks) {
    // The program's main window is the port's parent; a side window's modal dialog
    // asks. A box owned by the main window would lift it over that dialog.
    QWidget mainWindow;
    // The port knows only the main window. The asking dialog is never passed to it, so it has to
    // find that dialog by itself when the message comes.
    QtUserPort port(&mainWindow);
    QDialog asking;
    asking.setModal(true);
    // show() returns at once where exec() would block, yet with setModal the dialog still counts
    // as the active modal one.
    asking.show();
    QWidget* boxParent = nullptr;
    varno::testing::whenModal([&](QWidget* modal) {
        // The parent is noted while the box is alive; after message() returns only the two
        // addresses are compared.
        boxParent = modal->parentWidget();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    Message m;
    m.text = "First select a name from the list.";
    port.message(m);
    EXPECT_EQ(boxParent, &asking);
    asking.hide();
}

TEST(FileDialogs, RequestBecomesTheDialogsOptions) {
    FileDialog request;
    request.title = "Open Players File";
    // The first label already holds its pattern and must not get it twice. The second has none, so
    // "*.old;*.bak" is appended in Qt's form, with a space in place of the semicolon.
    request.filters = {{"VARNO files (*.dtw)", "*.dtw"}, {"Old files", "*.old;*.bak"}};
    request.defaultExtension = "dtw";
    request.initialDirectory = "/tmp";
    request.fileMustExist = true;
    auto dialog = buildFileDialog(request, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open Players File");
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"VARNO files (*.dtw)", "Old files (*.old *.bak)"}));
    EXPECT_EQ(dialog->defaultSuffix(), "dtw");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // confirmOverwrite has not been set yet, so the dialog must not ask.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->directory().absolutePath(), "/tmp");

    // The request is reused with fileMustExist still true. Saving ignores it and takes AnyFile,
    // since a new file has to be possible.
    request.kind = FileDialog::Kind::Save;
    request.confirmOverwrite = true;
    auto save = buildFileDialog(request, nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(FileDialogs, RefusedNamesCountAsCancelledWhateverTheirCase) {
    FileDialog request;
    // The names are compared with the last part of the path only, without regard to case:
    // "/data/players.old" meets "PLAYERS.OLD", while "/data/PLAYERS.DTW" shares only the stem and
    // passes.
    request.refusedNames = {"PLAYERS.OLD", "NFLSCHED.DTW"};
    EXPECT_EQ(acceptedPath(request, "/data/players.old"), std::nullopt);
    EXPECT_EQ(acceptedPath(request, "/data/NflSched.dtw"), std::nullopt);
    EXPECT_EQ(acceptedPath(request, "/data/PLAYERS.DTW"),
              std::optional<std::string>("/data/PLAYERS.DTW"));
    // An empty path is what a cancelled choice looks like, and gives no value either.
    EXPECT_EQ(acceptedPath(request, ""), std::nullopt);
    // Paths keep the file system's encoding, so the chosen file can be opened.
    EXPECT_EQ(acceptedPath(request, QString::fromUtf8("/d/\u00e9quipe.dtw")),
              std::optional<std::string>("/d/\xc3\xa9quipe.dtw"));
    // Set only now, because the paths above need not exist on the machine that runs the test.
    request.pathMustExist = true;
    EXPECT_EQ(acceptedPath(request, "/no/such/dir/x.dtw"), std::nullopt);
}

// The smallest job that can be passed to print(). The tests look only at which object arrives, so
// its pages and parameters stay empty.
class BlankPrintout : public print::Printout {
public:
    BlankPrintout() : Printout("blank") {}
    void setPrintParams(print::PrintDevice&, print::Size) override {}
    print::DialogInfo getDialogInfo() override { return {}; }
    void printPage(int, const print::Rect&) override {}
    bool hasNextPage(int) override { return false; }
};

TEST(FileDialogs, PortReturnsTheChosenPathOrNothingForARefusedName) {
    QtUserPort port;
    QTemporaryDir dir;
    FileDialog request;
    request.title = "Open Players File";
    request.initialDirectory = toNativePath(dir.path());
    request.refusedNames = {"PLAYERS.OLD"};
    struct Case {
        const char* name;
        bool accepted;
    };
    for (const Case c : {Case{"mine.dtw", true}, Case{"players.old", false}}) {
        const QString path = QDir(dir.path()).filePath(c.name);
        // Both files are really created, so the second case is refused for its name and not
        // because the file is absent. The temporary QFile closes the file at the end of the
        // statement.
        QFile(path).open(QIODevice::WriteOnly);
        varno::testing::whenModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Open Players File");
            // Typed into the name box, as a person does.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            // Only the bare name is entered, so the full path returned also shows that the dialog
            // opened in initialDirectory.
            name->setText(QFileInfo(path).fileName());
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own handling still runs.
            static_cast<QDialog*>(dialog)->accept(); // as the Open button does
        });
        const auto chosen = port.chooseFile(request);
        EXPECT_EQ(chosen,
                  c.accepted ? std::optional<std::string>(toNativePath(path)) : std::nullopt)
            << c.name;
    }
}

TEST(ChoiceDialogs, ButtonsEndWithTheirIdsAndClosingGivesTwo) {
    QtUserPort port;
    const ChoiceDialog request{"PLAYERS_Q",
                               "VARNO for Windows",
                               {"No players file.", "Create one?"},
                               {{6, "&Create"}, {7, "&Browse"}, {2, "&Quit"}}};
    varno::testing::whenModal([](QWidget* modal) {
        auto* box = dynamic_cast<ChoiceBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->caption(), "VARNO for Windows");
        // A line parts the text from the buttons.
        const QFrame* line = nullptr;
        // Labels are frames too, so the shape is what tells the parting line from the texts.
        for (const QFrame* frame : box->findChildren<QFrame*>())
            if (frame->frameShape() == QFrame::HLine)
                line = frame;
        ASSERT_NE(line, nullptr);
        EXPECT_LT(line->y(), box->control(7)->y());
        varno::testing::click(*box, 7);
    });
    EXPECT_EQ(port.choose(request), 7);
    // Escape presses no button, yet the result is 2, which in this request is also the id of Quit.
    varno::testing::whenModal(
        [](QWidget* modal) { varno::testing::pressKey(modal, Qt::Key_Escape); });
    EXPECT_EQ(port.choose(request), 2);
}

TEST(Printing, WithoutAPrintServiceTheUserIsTold) {
    QtUserPort port;
    QString shown;
    varno::testing::whenModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    BlankPrintout printout;
    // No handler is set yet: the port shows its message and reports failure. If no box came up,
    // the text would stay empty and the next check would fail.
    EXPECT_FALSE(port.print(printout));
    EXPECT_EQ(shown, "Printing is not available.");

    int calls = 0;
    // With a handler no box is expected, so no callback is prepared. The handler must receive the
    // very same object, and its result becomes that of print(). It is true for the first call
    // only, and the count shows there was just one.
    port.setPrintHandler([&calls, &printout](print::Printout& job) {
        EXPECT_EQ(&job, &printout);
        return ++calls == 1;
    });
    EXPECT_TRUE(port.print(printout));
    EXPECT_EQ(calls, 1);
}

TEST(ColorChooser, CustomColoursStartAsGreysFromWhiteToBlack) {
    QtUserPort port;
    // Qt keeps the custom colours per process, not per dialog, so they can be read without a
    // chooser. Slot 3 is 192, where sixteen even steps from 255 to 0 would give 204: the greys are
    // not evenly spaced.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 255, 255));
    EXPECT_EQ(QColorDialog::customColor(3), QColor(192, 192, 192));
    EXPECT_EQ(QColorDialog::customColor(15), QColor(0, 0, 0));
    // What the user stores stays for later choosers of the same run.
    QColorDialog::setCustomColor(2, QColor(1, 2, 3));
    // Building a second port must not fill the slots with greys again, or the stored colour would
    // be lost.
    QtUserPort another;
    EXPECT_EQ(QColorDialog::customColor(2), QColor(1, 2, 3));

    varno::testing::whenModal([](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), "Main Window Background Color");
        EXPECT_EQ(chooser->currentColor(), QColor(64, 0, 0));
        // The new colour differs from the one passed in, so the result cannot be just the initial
        // colour handed back.
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
    });
    EXPECT_EQ(port.chooseColor("Main Window Background Color", Rgb{64, 0, 0}),
              std::optional<Rgb>(Rgb{10, 20, 30}));
}

} // namespace
} // namespace varno::ui
