// SPDX-License-Identifier: MIT
// The installer: copies VARNO from the medium it is started from.
#include <QApplication>
#include <QFile>

#include "command_line/command_line.h"
#include "install/install_file_system.h"
#include "install/install_paths.h"
#include "install/installation.h"
#include "install/qt/installer_icon.h"
#include "install/qt/installer_window.h"

// Answers the command line first, before any QApplication exists, and ends there if that gave an
// exit code; otherwise it builds the file system, the installation and the window and runs the
// event loop.
int main(int argc, char** argv) {
    using namespace varno::install;
    const std::optional<int> answered = varno::command_line::answerCommandLine(
        argc, argv,
        {QStringLiteral("varno-install"),
         QStringLiteral("Installs VARNO from the folder this program is started from.")});
    if (answered)
        return *answered;
    QApplication app(argc, argv);
    QApplication::setWindowIcon(installerIcon());
    const auto files = makeSystemFileSystem();
    // Locals are destroyed in reverse order, so files outlives installation, and installation
    // outlives the window that was given it.
    Installation installation(
        *files, installPlacesOfThisUser(),
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    InstallerWindow window(installation);
    window.show();
    return app.exec();
}
