// SPDX-License-Identifier: MIT
#include "dialogs/help_request.h"
#include "roster/qt/roster_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <cctype>
#include <gtest/gtest.h>

#include "print/print_job.h"
#include "print/recording_device.h"
#include "roster/qt/roster_dialogs.h"
#include "roster/roster_texts.h"
#include "roster/roster_window_rules.h"
#include "roster/tests/roster_fixture.h"
#include "ui/colors.h"

namespace varno::roster {
namespace {

// Every shown control lies whole inside the dialog, no two overlap, each text fits its
// control and a drop-down list is one line high until it drops: a clipped label or a
// list drawn over the hints is what the user would otherwise see.
void expectLaidOutWhole(ui::Dialog& dialog) {
    // The helper runs on several dialogs in one test, so a failure has to name the dialog it came
    // from.
    SCOPED_TRACE(dialog.caption());
    // Holds the boxes already visited. Each new box is compared with these only, which tests every
    // pair once and never a box against itself.
    std::vector<std::pair<int, QRect>> shown;
    for (int id : dialog.controlIds()) {
        QWidget* w = dialog.control(id);
        if (!dialog.isShown(id))
            continue;
        const QRect box = w->geometry();
        EXPECT_TRUE(dialog.rect().contains(box)) << "control " << id;
        // Stays empty for anything but a label or push button, so those controls only have to be 4
        // pixels wide below. The "&" is taken out of button texts because it marks the shortcut
        // letter and is not drawn.
        QString text;
        auto* label = qobject_cast<QLabel*>(w);
        if (label)
            text = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            text = button->text().remove(QLatin1Char('&'));
        // A wrapping label is judged by the height its text needs at the given width. Other texts
        // must fit on one line with 4 pixels to spare, so a text 60 pixels wide needs a box of at
        // least 64.
        if (label && label->wordWrap())
            EXPECT_LE(label->heightForWidth(box.width()), box.height()) << "control " << id;
        else
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text) + 4, box.width())
                << "control " << id;
        // A combo box laid out at the height of its dropped list would go past twice its size
        // hint, while a one-line box stays well under it.
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            EXPECT_LE(box.height(), 2 * combo->sizeHint().height()) << "control " << id;
        }
        for (const auto& [other, otherBox] : shown)
            EXPECT_FALSE(box.intersects(otherBox)) << "controls " << id << " and " << other;
        shown.emplace_back(id, box);
    }
}

TEST(RosterDialogs, EveryControlIsShownWhole) {
    // Two active players fill the roster lists, and the deleted one lets the restore and purge
    // sessions open further down.
    RosterFixture f({"ABC", "DEF"}, {"OLD"});
    for (const RosterMode mode : {RosterMode::Add, RosterMode::Edit}) {
        RosterDialog dialog(f.pool, f.port, mode);
        dialog.start();
        expectLaidOutWhole(dialog);
    }
    // The delete dialog's plain texts cannot scroll: the longest name and address show
    // whole, wrapped inside the dialog, in capitals too.
    const std::string name =
        "Margaret Elizabeth Worthington-Smythe, Accounts Payable, Third Floor West Wings";
    const std::string address =
        "Apartment 12B, 4567 Old Country Road North, Springfield Gardens, NY 11413-20304";
    // Capitals are usually wider than small letters, so the same text may wrap onto more lines.
    // Both forms are measured.
    for (const bool capitals : {false, true}) {
        // Works on its own copy of the text, so the mixed-case originals are intact for both
        // passes. The cast to unsigned char is needed because toupper is undefined for negative
        // char values.
        const auto shown = [capitals](std::string text) {
            if (capitals)
                for (char& c : text)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return text;
        };
        // The long texts go into the record before the dialog is built and started, so the dialog
        // meets them as ordinary player data.
        f.pool.players->find("DEF")->setIdentity(shown(name), shown(address), "555-0100-12345",
                                                 "555-0199");
        DeleteDialog remove(f.pool, f.port);
        remove.start();
        // Index 1 is DEF, the player given the long texts. The assertion on the address proves
        // that they are on screen, otherwise the layout check could pass on short or empty labels.
        remove.setSelectedIndex(control::Players, 1);
        remove.sendNotify(control::Players, ui::Notify::SelChange);
        ASSERT_EQ(remove.text(control::Address), shown(address));
        expectLaidOutWhole(remove);
    }
    for (const auto kind :
         {DeletedPlayersDialog::Kind::Restore, DeletedPlayersDialog::Kind::Purge}) {
        // The dialog takes ownership of its session, so each kind needs a fresh one, opened before
        // it is handed over.
        auto session = std::make_unique<DeletedPlayersSession>(f.pool, f.port);
        ASSERT_TRUE(session->open());
        DeletedPlayersDialog dialog(std::move(session), f.port, kind, f.pool.config.colors);
        dialog.start();
        expectLaidOutWhole(dialog);
    }
}

// The four dialogs take the configured dialog colours behind them and their texts and
// the edit colours in their fields and lists, as every other dialog of the program does.
TEST(RosterDialogs, UseTheConfiguredDialogAndEditColours) {
    RosterFixture f({"ABC"}, {"OLD"});
    ProgramColors& colors = f.pool.config.colors;
    // The four colours all differ, so a background swapped with a text colour, or a dialog colour
    // used in a field, fails the test.
    colors.dialogBackground = {10, 20, 30};
    colors.dialogText = {200, 210, 220};
    colors.editBackground = {40, 50, 60};
    colors.editText = {250, 240, 230};
    // Starts the dialog itself before looking at any palette, so callers pass one that has not
    // been started. The text argument names a control drawn with the WindowText role, and fields
    // lists those drawn with Base and Text.
    const auto expectColours = [&](ui::Dialog& dialog, int text, std::vector<int> fields) {
        SCOPED_TRACE(dialog.caption());
        dialog.start();
        EXPECT_EQ(dialog.palette().color(QPalette::Window), ui::toQColor(colors.dialogBackground));
        EXPECT_TRUE(dialog.autoFillBackground());
        EXPECT_EQ(dialog.control(text)->palette().color(QPalette::WindowText),
                  ui::toQColor(colors.dialogText));
        for (int id : fields) {
            const QPalette field = dialog.control(id)->palette();
            EXPECT_EQ(field.color(QPalette::Base), ui::toQColor(colors.editBackground)) << id;
            EXPECT_EQ(field.color(QPalette::Text), ui::toQColor(colors.editText)) << id;
        }
    };
    for (const RosterMode mode : {RosterMode::Add, RosterMode::Edit}) {
        RosterDialog dialog(f.pool, f.port, mode);
        expectColours(dialog, control::Hint,
                      {control::FullName, control::Address, control::Phone, control::Fax,
                       control::PoolName, control::Players});
    }
    DeleteDialog remove(f.pool, f.port);
    // FullName is checked as plain text here, whereas in the add and edit dialog the same id is an
    // editable field. Only the player list takes the edit colours.
    expectColours(remove, control::FullName, {control::Players});
    for (const auto kind :
         {DeletedPlayersDialog::Kind::Restore, DeletedPlayersDialog::Kind::Purge}) {
        auto session = std::make_unique<DeletedPlayersSession>(f.pool, f.port);
        ASSERT_TRUE(session->open());
        DeletedPlayersDialog dialog(std::move(session), f.port, kind, colors);
        expectColours(dialog, control::Count, {control::DeletedPlayers});
    }
}

TEST(RosterWindow, SevenEqualButtonsStackedAndCentredAfterResize) {
    RosterFixture f({"ABC"});
    RosterWindow window(nullptr, f.pool, f.port, {});
    window.show();
    // The first size is the one the constructor sets, and the second differs in both directions,
    // so the stack has to be laid out again.
    for (const QSize size : {QSize(300, 300), QSize(500, 420)}) {
        window.resize(size);
        // Lets pending resize and layout events run before positions are read.
        QApplication::processEvents();
        QRect stack;
        const QSize first = window.control(command::Add)->size();
        // The expected top of the next button. It grows by exactly one button height per step, so
        // gaps fail too: a first button at 60 with height 25 puts the next ones at 85 and 110.
        int y = window.control(command::Add)->y();
        for (const RosterButton& b : RosterButtons) {
            QWidget* button = window.control(b.id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(window.text(b.id), b.label);
            EXPECT_EQ(button->size(), first);
            EXPECT_EQ(button->y(), y);
            y += first.height();
            stack = stack.united(button->geometry());
        }
        const QPoint centre = window.client()->rect().center();
        // One pixel of slack allows for whole-number halving: a stack of 175 in a client of 300
        // leaves 125, which splits into 62 and 63.
        EXPECT_LE(std::abs(stack.center().x() - centre.x()), 1);
        EXPECT_LE(std::abs(stack.center().y() - centre.y()), 1);
    }
    // Add is the one button the constructor creates with the default flag set.
    EXPECT_TRUE(window.controlAs<QPushButton>(command::Add)->isDefault());
    EXPECT_EQ(window.caption(), WindowCaption);
}

TEST(RosterWindow, RestoreAndPurgeWithoutDeletedPlayersOpenNoDialog) {
    RosterFixture f({"ABC"});
    RosterWindow window(nullptr, f.pool, f.port, {});
    for (int id : {command::Restore, command::Purge}) {
        // Both commands must end in the same message, although Restore goes through mayOpenRestore
        // first and Purge goes straight to runDeletedPlayersDialog.
        f.port.expectBeep().expectMessage(NoDeletedPlayers, MessageIcon::Information);
        window.runCommand(id);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(RosterWindow, PrintRosterAndHelpGoThroughThePort) {
    RosterFixture f({"ABC", "DEF"});
    RosterWindow window(nullptr, f.pool, f.port, {});
    print::RecordingDevice device;
    // Stands in for the printer: the port hands over the finished printout, which is rendered into
    // the recording device so that its page can be examined after the command returns.
    f.port.expectPrint([&](print::Printout& printout) {
        EXPECT_EQ(printout.title(), "VARNO ROSTER");
        print::preparePrintout(printout, device);
        return print::printPages(printout, device, {}) == print::PrintError::None;
    });
    window.runCommand(command::Print);
    EXPECT_EQ(device.textsOnPage(1).size(), 6u);
    // "&Help!" acts from the menu bar itself, without a menu to open first.
    QAction* help = nullptr;
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == QStringLiteral("&Help!"))
            help = action;
    // Stops the test here if the entry was not found, since the lines below use the pointer.
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menu(), nullptr);
    // The expectation has to be in place before the trigger, because the help request reaches the
    // port during that call.
    f.port.expectHelp(HelpFile::Main, 70, false).expectMessage(HelpNotFoundText, MessageIcon::None);
    help->trigger();
}

TEST(RosterDialog, AddModeHidesTheListAndSavesTheNewPlayer) {
    RosterFixture f({"ABC"});
    RosterDialog dialog(f.pool, f.port, RosterMode::Add);
    dialog.start();
    EXPECT_FALSE(dialog.isShown(control::Players));
    EXPECT_FALSE(dialog.isShown(control::PlayersLabel));
    EXPECT_EQ(dialog.text(control::Count), "1");
    EXPECT_EQ(dialog.text(control::Hint), AddHint);
    dialog.setText(control::FullName, "Jo Smith");
    dialog.setText(control::PoolName, "JO");
    // Command 1 accepts the entered fields, here and in the edit test: the dialog finishes and the
    // player is stored.
    dialog.sendCommand(1);
    EXPECT_TRUE(dialog.finished());
    EXPECT_NE(f.pool.players->find("JO"), nullptr);
    EXPECT_EQ(f.fileContents().size(), 3u);
}

TEST(RosterDialog, EditModeFillsTheFieldsFromTheChosenPlayer) {
    RosterFixture f({"ABC", "DEF"});
    RosterDialog dialog(f.pool, f.port, RosterMode::Edit);
    dialog.start();
    EXPECT_EQ(dialog.caption(), EditCaption);
    ASSERT_EQ(dialog.itemCount(control::Players), 2);
    // Index 1 picks DEF. Both notifications of a drop-down choice are sent, the changed selection
    // and then the closing list, before the fields are read.
    dialog.setSelectedIndex(control::Players, 1);
    dialog.sendNotify(control::Players, ui::Notify::SelChange);
    dialog.sendNotify(control::Players, ui::Notify::CloseUp);
    EXPECT_EQ(dialog.text(control::FullName), "Name of DEF");
    EXPECT_EQ(dialog.text(control::PoolName), "DEF");
    // Only the phone changes. The pool name is still DEF, so the editor skips its name checks and
    // the record can be found under the same key.
    dialog.setText(control::Phone, "555-7777");
    dialog.sendCommand(1);
    EXPECT_TRUE(dialog.finished());
    EXPECT_EQ(f.pool.players->find("DEF")->phone(), "555-7777");
}

TEST(DeletedPlayersDialog, PurgeDialogHidesRestoreAndClosesWhenEmpty) {
    RosterFixture f({"ABC"}, {"OLD"});
    auto session = std::make_unique<DeletedPlayersSession>(f.pool, f.port);
    ASSERT_TRUE(session->open());
    DeletedPlayersDialog dialog(std::move(session), f.port, DeletedPlayersDialog::Kind::Purge,
                                f.pool.config.colors);
    dialog.start();
    EXPECT_FALSE(dialog.isShown(control::Restore));
    EXPECT_FALSE(dialog.isEnabled(control::Restore));
    // The first entry is selected from the start, so the purge command below has a player to act
    // on without a choice being made.
    EXPECT_EQ(dialog.selectedIndex(control::DeletedPlayers), 0);
    EXPECT_EQ(dialog.text(control::Count), "1");
    f.port.expectBeep().expectMessage(withName(PurgeQuestion, "OLD"), MessageIcon::Stop,
                                      MessageButtons::YesNo, Answer::Yes, Answer::Yes);
    dialog.sendCommand(control::Purge);
    // OLD was the only deleted player, so purging it empties the list and the dialog ends without
    // a close command.
    EXPECT_TRUE(dialog.finished());
}

} // namespace
} // namespace varno::roster
