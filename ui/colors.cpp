// SPDX-License-Identifier: MIT
#include "ui/colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace varno::ui {

// Moves colours between the program's Rgb values and Qt palettes. Each apply function copies the
// widget's current palette, replaces just the roles it names and sets the copy back, so the
// remaining roles keep their values. platformColors() goes the opposite way and fills a
// ProgramColors from the application's palette.
QColor toQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Rgb fromQColor(const QColor& color) {
    // QColor gives its components as ints from 0 to 255, so the casts lose nothing; the alpha
    // value is dropped.
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

void applyDialogBackground(QWidget* dialog, const ProgramColors& colors) {
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, toQColor(colors.dialogBackground));
    dialog->setPalette(pal);
    // A child widget does not paint its Window colour by itself; without this the new background
    // might not appear.
    dialog->setAutoFillBackground(true);
}

void applyDialogColors(QWidget* dialog, const ProgramColors& colors) {
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, toQColor(colors.dialogBackground));
    pal.setColor(QPalette::WindowText, toQColor(colors.dialogText));
    dialog->setPalette(pal);
    dialog->setAutoFillBackground(true);
}

void applyEditColors(QWidget* edit, const ProgramColors& colors) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, toQColor(colors.editBackground));
    pal.setColor(QPalette::Text, toQColor(colors.editText));
    edit->setPalette(pal);
}

void applyMainWindowColors(QWidget* window, const ProgramColors& colors) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, toQColor(colors.mainBackground));
    pal.setColor(QPalette::WindowText, toQColor(colors.mainText));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

ProgramColors platformColors() {
    const QPalette pal = QApplication::palette();
    ProgramColors colors;
    colors.mainBackground = fromQColor(pal.color(QPalette::Window));
    colors.mainText = fromQColor(pal.color(QPalette::WindowText));
    // Button and ButtonText are taken as a pair, so the text keeps the contrast the platform's
    // theme gives it.
    colors.dialogBackground = fromQColor(pal.color(QPalette::Button));
    colors.dialogText = fromQColor(pal.color(QPalette::ButtonText));
    colors.editBackground = fromQColor(pal.color(QPalette::Base));
    colors.editText = fromQColor(pal.color(QPalette::Text));
    return colors;
}

} // namespace varno::ui
