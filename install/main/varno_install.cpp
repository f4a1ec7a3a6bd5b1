// The installer: copies VARNO from the medium it is started from.
#include <QApplication>
#include <QFile>

#include "install/install_file_system.h"
#include "install/install_paths.h"
#include "install/installation.h"
#include "install/qt/installer_icon.h"
#include "install/qt/installer_window.h"

// The application object comes first because the icon and the widgets need it. The file system and
// the installation are declared before the window, so they are destroyed after it and the
// reference it holds stays valid.
int main(int argc, char** argv) {
    using namespace varno::install;
    QApplication app(argc, argv);
    QApplication::setWindowIcon(installerIcon());
    const auto files = makeSystemFileSystem();
    Installation installation(
        *files, installPlacesOfThisUser(),
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    InstallerWindow window(installation);
    window.show();
    return app.exec();
}
