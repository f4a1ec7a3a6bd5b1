// SPDX-License-Identifier: MIT
#include "install/qt/installer_window.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <fstream>

#include "core/tests/scratch_dir.h"
#include "install/install_texts.h"
#include "install/lz_compress.h"
#include "install/qt/install_help_window.h"
#include "testing/qt/dialog_driver.h"

namespace varno::install {
namespace {

using varno::testing::click;
using varno::testing::processEventsFor;
using varno::testing::typeText;
using varno::testing::whenModal;
namespace fs = std::filesystem;

// Finds a control by its id, which the window and the dialogs carry as a decimal object name,
// looking through nested children too. A missing control, or one that is not a T, is recorded as a
// failure and null is returned, so callers rely on the control being there.
template <typename T> T* byId(QWidget* parent, int id) {
    T* found = parent->findChild<T*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

// The cast gives null for a dialog of another class, and the failure then names the class that did
// open. Callers use the result at once, so this fits only where a message box must come up.
QMessageBox* asBox(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    EXPECT_NE(box, nullptr) << "not a message box: " << modal->metaObject()->className();
    return box;
}

// Members are built in the order they are declared: installation_ takes *files_, and window_ takes
// installation_. With files_ moved below installation_, the pointer would be dereferenced before
// it is set.
class InstallerWindowTest : public ::testing::Test {
protected:
    InstallerWindowTest()
        : scratch_("installer-window"), home_(scratch_.path() / "home"),
          installation_(*files_, installPlaces(home_.string(), "", ""),
                        (scratch_.path() / "medium/varno-install").string()) {
        fs::create_directories(home_);
        fs::create_directories(scratch_.path() / "medium");
        // Files marked as compressed are packed here, so the installation has to expand them; the
        // others lie on the medium as they are.
        for (const InstallFile& file : InstallFiles) {
            const std::string content = "the new " + std::string(file.name);
            std::ofstream(scratch_.path() / "medium" / file.name, std::ios::binary)
                << (file.compressedOnMedium ? compressLz(content) : content);
        }
    }

    varno::testing::ScratchDir scratch_;
    fs::path home_;
    std::unique_ptr<InstallFileSystem> files_ = makeSystemFileSystem();
    Installation installation_;
    InstallerWindow window_{installation_};
};

TEST_F(InstallerWindowTest, WindowHasItsTitleSizeAndMenu) {
    window_.show();
    EXPECT_EQ(window_.windowTitle(), "VARNO/Win Install");
    const QRect screen = window_.screen()->availableGeometry();
    // Integer arithmetic: a free area of 1024 × 744 gives a window 819 wide and 496 high.
    EXPECT_EQ(window_.geometry().width(), screen.width() * 4 / 5);
    EXPECT_EQ(window_.geometry().height(), screen.height() * 2 / 3);
    EXPECT_EQ(window_.palette().color(QPalette::Window), QColor(192, 192, 192));
    const std::pair<int, const char*> items[] = {
        {24340, "E&xit"}, {500, "&Start Installation"}, {900, "&Install Help"}, {901, "&About"}};
    for (const auto& [id, text] : items) {
        ASSERT_NE(window_.command(id), nullptr) << id;
        EXPECT_EQ(window_.command(id)->text(), text);
    }
    QStringList menus;
    for (QAction* menu : window_.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Install", "&Help"}));
    // A child of a hidden window is never visible, so this says something only because the window
    // was shown first.
    EXPECT_FALSE(byId<QLabel>(&window_, StatusLineId)->isVisible());
}

// The handlers nest because the dialogs do: each is set up before the trigger or click that opens
// its dialog, as that call does not come back until the dialog is closed. The from/to dialog leads
// to the create question, and that to the final report.
TEST_F(InstallerWindowTest, StartInstallationAsksFromToCreatesAndReports) {
    window_.show();
    const fs::path target = home_ / "new pool";
    whenModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "VARNO/Win Install");
        auto* source = byId<QLineEdit>(dialog, SourceEditId);
        auto* to = byId<QLineEdit>(dialog, TargetEditId);
        EXPECT_EQ(source->text().toStdString(), (scratch_.path() / "medium").string());
        EXPECT_EQ(to->text().toStdString(), (home_ / "VARNOW").string());
        EXPECT_TRUE(source->hasFocus());
        EXPECT_EQ(source->selectedText(), source->text());
        EXPECT_EQ(to->maxLength(), 127);
        // The proposed path is selected so that the typed one replaces it instead of being added
        // to it.
        to->selectAll();
        to->setFocus();
        typeText(to, QString::fromStdString(target.string()));
        whenModal([&](QWidget* question) {
            QMessageBox* box = asBox(question);
            EXPECT_EQ(box->text().toStdString(), "Destination Directory not found.\nCreate it?");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            whenModal([&](QWidget* report) {
                QMessageBox* done = asBox(report);
                EXPECT_EQ(done->windowTitle().toStdString(), "VARNO/Win Install");
                EXPECT_EQ(done->text().toStdString(),
                          "VARNO/Win Installation successfully completed.");
                EXPECT_EQ(done->icon(), QMessageBox::Information);
                EXPECT_FALSE(byId<QLabel>(&window_, StatusLineId)->isVisible());
                done->accept();
            });
            click(box->button(QMessageBox::Yes));
        });
        click(byId<QPushButton>(dialog, OkId));
    });
    window_.command(StartInstallationCommand)->trigger();
    EXPECT_TRUE(fs::exists(target / "VARTIP.HLP"));
    EXPECT_TRUE(fs::exists(home_ / ".local/share/applications/invalid.varno.vartip.desktop"));
}

// An empty home shows that Cancel comes before the destination, settings and menu folders are
// made.
TEST_F(InstallerWindowTest, CancelCopiesNothing) {
    whenModal([&](QWidget* dialog) { click(byId<QPushButton>(dialog, CancelId)); });
    window_.command(StartInstallationCommand)->trigger();
    EXPECT_TRUE(fs::is_empty(home_));
}

TEST_F(InstallerWindowTest, HelpWindowAndAboutBox) {
    window_.command(InstallHelpCommand)->trigger();
    processEventsFor(50);
    auto* help = window_.findChild<InstallHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "VARNO/Win INSTALL HELP");
    EXPECT_EQ(help->size(), QSize(500, 300));
    auto* view = qobject_cast<QAbstractScrollArea*>(help->centralWidget());
    ASSERT_NE(view, nullptr);
    // 80 × 60 units of 8 × 15 pixels, less what the view shows.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 60 - view->viewport()->height() / 15);
    // Integer division counts whole units only: a view 484 pixels wide shows 60 columns, which
    // leaves a maximum of 20.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 80 - view->viewport()->width() / 8);
    const QList<QAction*> fileMenu = help->menuBar()->actions().first()->menu()->actions();
    ASSERT_EQ(fileMenu.size(), 1);
    EXPECT_EQ(fileMenu.first()->text(), "E&xit");
    fileMenu.first()->trigger();
    // The window may be deleted only once events are handled. findChild also finds hidden windows,
    // so null means it is gone and not merely closed.
    processEventsFor(50);
    EXPECT_EQ(window_.findChild<InstallHelpWindow*>(), nullptr);

    whenModal([](QWidget* about) {
        EXPECT_EQ(about->windowTitle(), "About VARNO/Win Install");
        QStringList texts;
        // Labels without text, such as one holding a picture, are passed over; the order of the
        // others is compared too.
        for (QLabel* label : about->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        EXPECT_EQ(texts, (QStringList{"VARNO for Windows Installation Program", "Version 1.3"}));
        click(byId<QPushButton>(about, OkId));
    });
    window_.command(AboutCommand)->trigger();
}

} // namespace
} // namespace varno::install
