// SPDX-License-Identifier: MIT
// The file dialog as a person meets it: a refused name chosen in a save dialog, and what
// Qt's own dialogs leave in the user's settings folder.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "testing/qt/dialog_driver.h"
#include "ui/file_chooser.h"
#include "ui/qt_user_port.h"

namespace varno::ui {
namespace {

// The save dialog of New and Save As, in a folder that holds both files by name.
FileDialog saveDialogIn(const QTemporaryDir& dir) {
    FileDialog request;
    request.title = "Save Players File As";
    request.kind = FileDialog::Kind::Save;
    request.filters = {{"VARNO files (*.dtw)", "*.dtw"}, {"All files (*.*)", "*.*"}};
    request.defaultExtension = "dtw";
    request.initialDirectory = toNativePath(dir.path());
    request.pathMustExist = true;
    request.confirmOverwrite = true;
    request.refusedNames = {"NFLSCHED.DTW"};
    for (const char* name : {"NFLSCHED.DTW", "POOL.DTW"})
        QFile(QDir(dir.path()).filePath(name)).open(QIODevice::WriteOnly);
    return request;
}

TEST(FileDialogs, TheScheduleFileIsRefusedBeforeTheReplaceQuestion) {
    struct Case {
        const char* typed;
        const char* chosen; // nullptr: counts as cancelled
        bool asked;         // the dialog's own question whether to replace the file
    } cases[] = {
        {"NFLSCHED.DTW", nullptr, false}, {"nflsched.dtw", nullptr, false},
        {"nflsched", nullptr, false}, // the default extension makes it the schedule file
        {"POOL.DTW", "POOL.DTW", true},   {"NEW.DTW", "NEW.DTW", false},
    };
    QTemporaryDir dir;
    const FileDialog request = saveDialogIn(dir);
    QtUserPort port;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool asked = false;
        QTimer question;
        question.setInterval(5);
        QObject::connect(&question, &QTimer::timeout, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        const QString typed = QString::fromLatin1(c.typed);
        varno::testing::whenModal([&question, typed](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            ASSERT_NE(name, nullptr);
            ASSERT_NE(buttons, nullptr);
            name->setText(typed);
            question.start();
            varno::testing::click(buttons->button(QDialogButtonBox::Save));
            if (dialog->isVisible())
                dialog->reject(); // a refusal that left the dialog open fails below
        });
        const std::optional<std::string> chosen = port.chooseFile(request);
        question.stop();
        EXPECT_EQ(asked, c.asked);
        const std::optional<std::string> expected =
            c.chosen ? std::optional(toNativePath(QDir(dir.path()).filePath(c.chosen)))
                     : std::nullopt;
        EXPECT_EQ(chosen, expected);
    }
}

TEST(QtOwnSettings, DialogsLeaveNothingInTheUsersSettingsFolder) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QTemporaryDir pool;
    QtUserPort port;
    for (int round = 0; round < 2; ++round) {
        varno::testing::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        EXPECT_EQ(port.chooseFile(saveDialogIn(pool)), std::nullopt);
        varno::testing::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        EXPECT_EQ(port.chooseColor("Main Window Background Color", Rgb{64, 0, 0}), std::nullopt);
    }
    const QStringList left =
        QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
    // Whatever folder Qt took for the user's settings before this test set its own.
    const QSettings qtOwn(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(QFileInfo::exists(qtOwn.fileName())) << qtOwn.fileName().toStdString();
}

} // namespace
} // namespace varno::ui
