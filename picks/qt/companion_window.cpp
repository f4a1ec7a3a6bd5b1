// SPDX-License-Identifier: MIT
#include "picks/qt/companion_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialogs/help_request.h"
#include "picks/companion_layout.h"
#include "picks/qt/about_dialog.h"
#include "picks/qt/pick_dialog.h"
#include "picks/qt/review_dialog.h"
#include "picks/season_file.h"
#include "ui/geometry.h"
#include "ui/help_viewer.h"
#include "ui/print_service.h"

namespace varno::picks {

// Passes button and menu commands on to companion_ and lends it the two dialogs it asks for,
// through editPicks and review. The constructor makes the buttons, the menus and the season line,
// if there is one, before it fixes the window's size, because the size is taken from them.
// showState then matches the buttons and the Print entry to companion_'s state, once at the end of
// construction and again after each command.
CompanionWindow::CompanionWindow(const CompanionSchedule& schedule, UserPort& port,
                                 std::string folder)
    : ui::Window(nullptr, CompanionCaption), port_(port),
      companion_(schedule, port, *this, std::move(folder)),
      printing_(std::make_unique<ui::PrintService>(this, port)) {
    setObjectName(QStringLiteral("CompanionWindow"));
    // No maximise box: the window is only as large as its buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    for (std::size_t row = 0; row < CommandButtons.size(); ++row) {
        const CommandButton& wanted = CommandButtons[row];
        QPushButton* button = addButton(wanted.id, wanted.caption, row == 0);
        button->setGeometry(ui::toQRect(buttonRect(int(row))));
        enable(wanted.id, wanted.enabledAtStart);
    }
    for (const CompanionMenu& menu : companionMenus()) {
        QMenu* qmenu = addMenu(menu.title);
        for (const MenuEntry& entry : menu.entries) {
            // Id 0 marks a separator, so no real command can have that id.
            if (entry.id == 0)
                addMenuSeparator(qmenu);
            else
                addMenuItem(qmenu, entry.id, entry.text);
        }
    }
    int clientHeight = ClientHeight;
    if (const std::optional<std::string> season = seasonLine(schedule)) {
        QLabel* line = addStatic(SeasonLineId, *season, ui::Align::Center);
        line->setGeometry(ui::toQRect(seasonLineRect()));
        clientHeight += SeasonLineHeight;
    }
    client()->setFixedSize(ClientWidth, clientHeight);
    // As large as the buttons and the menu bar, no larger, centred on the screen.
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centring needs the final size, so it follows setFixedSize. Without a primary screen the
        // window is left where it is.
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    showState();
}

// Defined here because the header only forward declares ui::PrintService, and unique_ptr needs the
// complete type to delete it.
CompanionWindow::~CompanionWindow() = default;

// Save and Review share one condition; printing asks only whether there are picks.
void CompanionWindow::showState() {
    const bool enabled = companion_.saveAndReviewEnabled();
    enable(command::Save, enabled);
    enable(command::Review, enabled);
    enableMenuItem(command::Print, companion_.hasPicks());
}

void CompanionWindow::command(int id) {
    switch (id) {
    case command::New:
        companion_.newPicks();
        break;
    case command::Open:
        companion_.open();
        break;
    case command::Save:
        companion_.save();
        break;
    case command::Review:
        companion_.review();
        break;
    case command::Print:
        companion_.print();
        break;
    case command::SelectPrinter:
        printing_->printerSetup();
        break;
    case command::HelpContents:
        showHelpTopic(port_, ui::HelpContents, HelpFile::Companion);
        break;
    case command::About: {
        AboutDialog about(this);
        about.run();
        break;
    }
    case command::Exit:
        close();
        break;
    default:
        port_.beep();
        break;
    }
    // Runs whatever the command was, since companion_ may have gained or lost picks in it, also
    // when a dialog was cancelled.
    showState();
}

bool CompanionWindow::canClose() {
    return companion_.mayClose();
}

// The dialog changes picks only when OK's checks all pass, so after false they are as they were
// before the call.
bool CompanionWindow::editPicks(const CompanionWeek& week, std::optional<PicksFileRecord>& picks) {
    PickDialog dialog(this, port_, week, picks);
    return dialog.run() == pick_dlg::Ok;
}

// Returns the id the dialog closed with, which tells Print and Revise apart from OK.
int CompanionWindow::review(const ReviewTexts& texts) {
    ReviewDialog dialog(this, texts, companion_.week().games);
    return dialog.run();
}

} // namespace varno::picks
