// SPDX-License-Identifier: MIT
#include "ui/dialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/text_codec.h"

namespace varno::ui {

// Takes a dialog from its one-time setup to a stored end id. run() and start() both set it up
// first and show it only if setup has not already ended it. Escape and the close button come
// through reject() into command(), and end() records the id that run() returns.
Dialog::Dialog(QWidget* parent, std::string_view caption) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setCaption(caption);
}

Dialog::~Dialog() = default;

void Dialog::setCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

std::string Dialog::caption() const {
    return fromQString(windowTitle());
}

void Dialog::ensureSetUp() {
    if (setUp_)
        return;
    setUp_ = true;
    // Cleared before setupDialog(), so that an end() called in there still counts.
    finished_ = false;
    endId_ = 0;
    setupDialog();
}

int Dialog::run() {
    ensureSetUp();
    if (finished_)
        return endId_; // setupDialog() may end the dialog before it shows
    exec();
    return endId_;
}

void Dialog::start() {
    ensureSetUp();
    if (!finished_)
        show();
}

void Dialog::end(int id) {
    // Stored before done(), which lets exec() return and run() read it.
    endId_ = id;
    finished_ = true;
    done(id);
}

void Dialog::command(int id) {
    if (id == 1) {
        if (canClose())
            end(1);
    } else if (id == 2) {
        end(2);
    }
}

void Dialog::reject() {
    command(2);
}

void Dialog::accept() {
    command(1);
}

void Dialog::setSizeDlu(int width, int height) {
    setFixedSize(toPixels(QRect(0, 0, width, height)).size());
}

void Dialog::centerOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    // Until shown, the larger of hint and current size stands in for the frame: 400 by 300 centred
    // on (959, 519) moves to (759, 369).
    QSize size = isVisible() ? frameGeometry().size() : sizeHint().expandedTo(this->size());
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace varno::ui
