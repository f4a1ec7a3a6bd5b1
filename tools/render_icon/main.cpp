// SPDX-License-Identifier: MIT
// render_icon SIZE OUTPUT.png: writes the program's icon, SIZE pixels a side, as a PNG
// file.
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "ui/program_icon.h"

int main(int argc, char** argv) {
    bool sized = false;
    const int size = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&sized) : 0;
    if (!sized || size <= 0) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    // A pixmap is drawn for the screen, so it needs the display connection (offscreen
    // serves).
    QGuiApplication app(argc, argv);
    if (!varno::ui::programIconPixmap(size).save(output, "PNG")) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
