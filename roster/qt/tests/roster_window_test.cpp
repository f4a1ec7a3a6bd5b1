#include "dialogs/help_request.h"
#include "roster/qt/roster_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "print/print_job.h"
#include "print/recording_device.h"
#include "roster/qt/roster_dialogs.h"
#include "roster/roster_texts.h"
#include "roster/roster_window_rules.h"
#include "roster/tests/roster_fixture.h"

namespace varno::roster {
namespace {

// Every shown control lies whole inside the dialog, no two overlap, each text fits its
// control and a drop-down list is one line high until it drops: a clipped label or a
// list drawn over the hints is what the user would otherwise see.
void expectLaidOutWhole(ui::Dialog& dialog) {
    SCOPED_TRACE(dialog.caption());
    std::vector<std::pair<int, QRect>> shown;
    for (int id : dialog.controlIds()) {
        QWidget* w = dialog.control(id);
        if (!dialog.isShown(id))
            continue;
        const QRect box = w->geometry();
        EXPECT_TRUE(dialog.rect().contains(box)) << "control " << id;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            text = button->text().remove(QLatin1Char('&'));
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text) + 4, box.width()) << "control " << id;
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            EXPECT_LE(box.height(), 2 * combo->sizeHint().height()) << "control " << id;
        }
        for (const auto& [other, otherBox] : shown)
            EXPECT_FALSE(box.intersects(otherBox)) << "controls " << id << " and " << other;
        shown.emplace_back(id, box);
    }
}

TEST(RosterDialogs, EveryControlIsShownWhole) {
    RosterFixture f({"ABC", "DEF"}, {"OLD"});
    for (const RosterMode mode : {RosterMode::Add, RosterMode::Edit}) {
        RosterDialog dialog(f.pool, f.port, mode);
        dialog.start();
        expectLaidOutWhole(dialog);
    }
    // The delete dialog's plain texts cannot scroll: the longest name and address show
    // whole.
    const std::string name =
        "Margaret Elizabeth Worthington-Smythe, Accounts Payable, Third Floor West Wings";
    const std::string address =
        "Apartment 12B, 4567 Old Country Road North, Springfield Gardens, NY 11413-20304";
    f.pool.players->find("DEF")->setIdentity(name, address, "555-0100-12345", "555-0199");
    DeleteDialog remove(f.pool, f.port);
    remove.start();
    remove.setSelectedIndex(control::Players, 1);
    remove.sendNotify(control::Players, ui::Notify::SelChange);
    ASSERT_EQ(remove.text(control::Address), address);
    expectLaidOutWhole(remove);
    for (const auto kind :
         {DeletedPlayersDialog::Kind::Restore, DeletedPlayersDialog::Kind::Purge}) {
        auto session = std::make_unique<DeletedPlayersSession>(f.pool, f.port);
        ASSERT_TRUE(session->open());
        DeletedPlayersDialog dialog(std::move(session), f.port, kind);
        dialog.start();
        expectLaidOutWhole(dialog);
    }
}

TEST(RosterWindow, SevenEqualButtonsStackedAndCentredAfterResize) {
    RosterFixture f({"ABC"});
    RosterWindow window(nullptr, f.pool, f.port, {});
    window.show();
    for (const QSize size : {QSize(300, 300), QSize(500, 420)}) {
        window.resize(size);
        QApplication::processEvents();
        QRect stack;
        const QSize first = window.control(command::Add)->size();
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
        EXPECT_LE(std::abs(stack.center().x() - centre.x()), 1);
        EXPECT_LE(std::abs(stack.center().y() - centre.y()), 1);
    }
    EXPECT_TRUE(window.controlAs<QPushButton>(command::Add)->isDefault());
    EXPECT_EQ(window.caption(), WindowCaption);
}

TEST(RosterWindow, RestoreAndPurgeWithoutDeletedPlayersOpenNoDialog) {
    RosterFixture f({"ABC"});
    RosterWindow window(nullptr, f.pool, f.port, {});
    for (int id : {command::Restore, command::Purge}) {
        f.port.expectBeep().expectMessage(NoDeletedPlayers, MessageIcon::Information);
        window.runCommand(id);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(RosterWindow, PrintRosterAndHelpGoThroughThePort) {
    RosterFixture f({"ABC", "DEF"});
    RosterWindow window(nullptr, f.pool, f.port, {});
    print::RecordingDevice device;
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
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menu(), nullptr);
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
    dialog.setSelectedIndex(control::Players, 1);
    dialog.sendNotify(control::Players, ui::Notify::SelChange);
    dialog.sendNotify(control::Players, ui::Notify::CloseUp);
    EXPECT_EQ(dialog.text(control::FullName), "Name of DEF");
    EXPECT_EQ(dialog.text(control::PoolName), "DEF");
    dialog.setText(control::Phone, "555-7777");
    dialog.sendCommand(1);
    EXPECT_TRUE(dialog.finished());
    EXPECT_EQ(f.pool.players->find("DEF")->phone(), "555-7777");
}

TEST(DeletedPlayersDialog, PurgeDialogHidesRestoreAndClosesWhenEmpty) {
    RosterFixture f({"ABC"}, {"OLD"});
    auto session = std::make_unique<DeletedPlayersSession>(f.pool, f.port);
    ASSERT_TRUE(session->open());
    DeletedPlayersDialog dialog(std::move(session), f.port, DeletedPlayersDialog::Kind::Purge);
    dialog.start();
    EXPECT_FALSE(dialog.isShown(control::Restore));
    EXPECT_FALSE(dialog.isEnabled(control::Restore));
    EXPECT_EQ(dialog.selectedIndex(control::DeletedPlayers), 0);
    EXPECT_EQ(dialog.text(control::Count), "1");
    f.port.expectBeep().expectMessage(withName(PurgeQuestion, "OLD"), MessageIcon::Stop,
                                      MessageButtons::YesNo, Answer::Yes, Answer::Yes);
    dialog.sendCommand(control::Purge);
    EXPECT_TRUE(dialog.finished());
}

} // namespace
} // namespace varno::roster
