// SPDX-License-Identifier: MIT
#include "ui/qt_user_port.h"

#include <QApplication>
#include <QColorDialog>
#include <QWindow>

#include "ui/choice_box.h"
#include "ui/colors.h"
#include "ui/file_chooser.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"
#include "ui/teams_dialog.h"
#include "ui/text_codec.h"
#include "ui/text_dialog.h"
#include "ui/week_dialog.h"

namespace varno::ui {

void resetCustomColors() {
    static const int greys[16] = {255, 224, 208, 192, 176, 160, 144, 128,
                                  112, 96,  80,  64,  48,  32,  16,  0};
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, QColor(greys[i], greys[i], greys[i]));
}

QtUserPort::QtUserPort(QWidget* parent) : parent_(parent) {
    static bool customColorsSet = false;
    if (!customColorsSet) {
        customColorsSet = true;
        // The colour dialog writes its custom colours on closing, as the file dialog
        // writes its history.
        keepQtDialogSettingsUnwritten();
        resetCustomColors();
    }
}

QtUserPort::~QtUserPort() = default;

HelpViewer* QtUserPort::helpViewer() const {
    return help_.get();
}

QWidget* QtUserPort::owner() const {
    QWidget* active = QApplication::activeWindow();
    if (active == help_.get())
        active = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A window the modal dialog owns is not blocked by it: what it asks opens over it,
        // and closing the box does not bring the dialog in front of it.
        for (QWidget* w = active; w; w = w->parentWidget())
            if (w == modal)
                return active;
        return modal;
    }
    return active ? active : parent_;
}

void QtUserPort::beep() {
    QApplication::beep();
}

Answer QtUserPort::message(const Message& message) {
    return runMessageBox(message, owner());
}

int QtUserPort::choose(const ChoiceDialog& request) {
    ChoiceBox box(request, owner());
    return box.run();
}

std::optional<std::string> QtUserPort::chooseFile(const FileDialog& request) {
    auto dialog = buildFileDialog(request, owner());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    auto path = acceptedPath(request, dialog->selectedFiles().first());
    if (!path)
        beep(); // a refused name counts as cancelled
    return path;
}

std::optional<Rgb> QtUserPort::chooseColor(const std::string& title, Rgb initial) {
    QColorDialog dialog(toQColor(initial), owner());
    dialog.setWindowTitle(toQString(title));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

bool QtUserPort::showHelp(HelpFile file, int topic) {
    const QString path = findHelpFile(helpFileName(file), helpDirs_, usualHelpPlaces_);
    if (path.isEmpty())
        return false;
    if (!help_)
        help_ = std::make_unique<HelpViewer>();
    if (!help_->open(path))
        return false;
    // Help buttons sit in modal dialogs. A viewer that belongs to the asking dialog is not
    // blocked by it, so the user can read and search help while the dialog waits.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != help_.get()) {
        help_->winId(); // its native window must exist before it can be tied to the dialog
        help_->windowHandle()->setTransientParent(modal->windowHandle());
    }
    if (topic == HelpSearch) {
        help_->showContentsPage();
        help_->startSearch(QString());
    } else if (topic == HelpContents) {
        help_->showContentsPage();
    } else {
        help_->showTopic(topic);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
    return true;
}

void QtUserPort::closeHelp() {
    if (help_)
        help_->close();
}

bool QtUserPort::print(print::Printout& printout) {
    if (printHandler_)
        return printHandler_(printout);
    beep();
    Message m;
    m.text = PrintingUnavailableText;
    m.icon = MessageIcon::Exclamation;
    message(m);
    return false;
}

std::optional<std::string> QtUserPort::askWeek(const WeekRequest& request) {
    WeekDialog dialog(*this, request, colors_, owner());
    if (dialog.run() != 1)
        return std::nullopt;
    return dialog.result();
}

std::optional<std::string> QtUserPort::askText(const TextRequest& request) {
    TextDialog dialog(request, colors_, owner());
    if (dialog.run() != 1)
        return std::nullopt;
    return dialog.result();
}

std::optional<TeamsChoice> QtUserPort::askTeams(const League& league) {
    TeamsDialog dialog(league, colors_, owner());
    if (dialog.run() != 1)
        return std::nullopt;
    return dialog.result();
}

} // namespace varno::ui
