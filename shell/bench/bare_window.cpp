// SPDX-License-Identifier: MIT
// The yardstick for VARNOW's start: an empty Qt main window, shown at once and ended
// when it is closed, with nothing of the program linked in.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(512, 440);
    window.show();
    return QApplication::exec();
}
