// SPDX-License-Identifier: MIT
// The id-addressed dialog base: controls by id, commands, notifications and end ids.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "testing/qt/dialog_driver.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"

namespace varno::ui {
namespace {

using varno::testing::click;
using varno::testing::type;

// Records what reached it; OK refuses to close while edit 101 is empty.
class ProbeDialog : public Dialog {
public:
    // Edit 101 is the upper-case field, limited to 5 characters, 201 and 202 share group 1, and
    // list 401 and combo 501 are created sorted. The tests address these ids as literal numbers,
    // so a changed id or flag here has to be followed there.
    ProbeDialog() : Dialog(nullptr, "PROBE") {
        addStatic(100, "Prompt:");
        addEdit(101, 5, true);
        addEdit(102, 10);
        addRadio(201, "One", 1);
        addRadio(202, "Two", 1);
        addCheck(301, "Check");
        addList(401, {20, 40}, true);
        addCombo(501, true);
        addButton(1, "&OK", true);
        addButton(2, "&Cancel");
        addButton(7, "&Other");
        place(100, 5, 5, 40, 10);
        place(101, 50, 5, 40, 12);
        place(102, 50, 20, 40, 12);
        place(1, 5, 60, 40, 14);
        place(2, 50, 60, 40, 14);
        place(7, 95, 60, 40, 14);
        setSizeDlu(200, 120);
    }
    // Grows from construction on and is not emptied by the dialog, so a test clears it just before
    // the step whose notifications it wants to see.
    std::vector<std::pair<int, Notify>> notes;
    std::vector<int> commands;

protected:
    // By the time start() returns, edit 101 holds text, so canClose() agrees until a test empties
    // the field. The focus set here is also why the notification test expects a KillFocus from
    // 101.
    void setupDialog() override {
        setText(101, "ab");
        focus(101);
    }
    bool canClose() override { return !text(101).empty(); }
    // The id is recorded before anything can end the dialog. Button 7 ends with its own id here;
    // the rest goes to the base class, from which the tests expect 1 for OK and 2 for Cancel.
    void command(int id) override {
        commands.push_back(id);
        if (id == 7)
            end(7);
        else
            Dialog::command(id);
    }
    void notify(int id, Notify code) override { notes.emplace_back(id, code); }
};

// An edit above a column of three radio buttons.
class RadioDialog : public Dialog {
public:
    RadioDialog() : Dialog(nullptr, "RADIOS") {
        addEdit(101, 5);
        addRadio(201, "One", 1);
        addRadio(202, "Two", 1);
        addRadio(203, "Three", 1);
        addButton(1, "&OK", true);
        place(101, 5, 5, 40, 12);
        // The tops come out at 22, 34 and 46, so the buttons stand below each other in id order
        // and Down from 202 leads to 203.
        for (int i = 0; i < 3; ++i)
            place(201 + i, 5, 22 + 12 * i, 40, 10);
        place(1, 5, 70, 40, 14);
        setSizeDlu(100, 90);
    }
    std::vector<std::pair<int, Notify>> notes;

protected:
    void notify(int id, Notify code) override { notes.emplace_back(id, code); }
};

TEST(Dialog, TabEntersARadioGroupAtItsCheckedButtonAndArrowsMoveTheCheck) {
    // In the row {203, 203, 203} the last button keeps its check, as Down does not wrap round to
    // 201. In {0, 201, 0} Tab enters at the first button, yet neither Tab nor Down checks
    // anything.
    struct Case {
        int checked; // 0: none
        int tabbedTo;
        int afterDown;
    } cases[] = {{202, 202, 203}, {203, 203, 203}, {0, 201, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked);
        RadioDialog d;
        d.start();
        // Qt gives a widget the keyboard focus only while its window is active; without this the
        // ids read back by focusedId() would not follow the keys.
        QApplication::setActiveWindow(&d);
        if (c.checked)
            d.setChecked(c.checked, true);
        d.focus(101);
        varno::testing::pressKey(d.control(101), Qt::Key_Tab);
        EXPECT_EQ(d.focusedId(), c.tabbedTo);
        varno::testing::pressKey(d.control(c.tabbedTo), Qt::Key_Down);
        // With afterDown 0 no id matches, so the same loop then demands that all three buttons are
        // clear.
        for (int id : {201, 202, 203})
            EXPECT_EQ(d.isChecked(id), id == c.afterDown) << id;
        // The notes are not cleared before this search. In the row that starts and ends at 203,
        // the earlier setChecked(203) must therefore not have left a Clicked note either; a note
        // is expected just where Down moved the check, from 202 to 203.
        const bool clicked =
            std::find(d.notes.begin(), d.notes.end(),
                      std::make_pair(c.afterDown, Notify::Clicked)) != d.notes.end();
        EXPECT_EQ(clicked, c.afterDown && c.afterDown != c.checked) << "the dialog hears of it";
        // Tab leaves the group at once, whatever button holds the focus.
        varno::testing::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        // Id 1 is the OK button, the control added after the three radios. Stopping at another
        // radio on the way would fail here.
        EXPECT_EQ(d.focusedId(), 1);
    }
    // With nothing checked and the first button disabled, Tab still reaches the group.
    RadioDialog d;
    d.start();
    QApplication::setActiveWindow(&d);
    // The first button can no longer be the way in, so the entry has to pass on to 202, the next
    // enabled one.
    d.enable(201, false);
    d.focus(101);
    varno::testing::pressKey(d.control(101), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), 202);
}

TEST(Dialog, TextOfControlsByIdIsWindows1252AndEditsKeepTheirLimits) {
    ProbeDialog d;
    d.start();
    EXPECT_EQ(d.text(100), "Prompt:");
    EXPECT_EQ(d.text(101), "AB") << "an upper-case edit shows capitals also when set";
    // Puts the cursor behind "AB" without selecting, so typing appends instead of replacing. Of
    // "cdefg" three letters still fit the limit of 5, and F and G are dropped.
    d.controlAs<QLineEdit>(101)->end(false);
    type(d, 101, "cdefg");
    EXPECT_EQ(d.text(101), "ABCDE") << "typed letters are capitals, at most 5";
    // One Windows-1252 byte, 0xE9, has to become the Unicode letter in the widget and the same
    // byte again in text(). Looking at the widget as well catches a wrong decoding that the way
    // back would undo.
    d.setText(102, "Caf\xe9");
    EXPECT_EQ(d.controlAs<QLineEdit>(102)->text(), QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(d.text(102), "Caf\xe9");
    // An id without a control is no error: text() gives an empty string and control() a null
    // pointer.
    EXPECT_EQ(d.text(999), "");
    EXPECT_EQ(d.control(999), nullptr);
    unsigned n = 0;
    // Blanks around the digits are ignored, but "1a" is refused as a whole and not read as 1.
    d.setText(102, " 12 ");
    EXPECT_TRUE(d.number(102, n));
    EXPECT_EQ(n, 12u);
    d.setText(102, "1a");
    EXPECT_FALSE(d.number(102, n));
}

TEST(Dialog, EndIdsComeFromCommandsEscapeAndCanClose) {
    // A case does one act on a running dialog; endId stays 0 as long as nothing has ended it.
    struct Case {
        const char* what;
        std::function<void(ProbeDialog&)> act;
        bool finished;
        int endId;
    };
    const std::vector<Case> cases = {
        {"OK clicked", [](ProbeDialog& d) { click(d, 1); }, true, 1},
        {"Cancel clicked", [](ProbeDialog& d) { click(d, 2); }, true, 2},
        {"other button ending", [](ProbeDialog& d) { click(d, 7); }, true, 7},
        {"Escape", [](ProbeDialog& d) { varno::testing::pressKey(d.control(101), Qt::Key_Escape); },
         true, 2},
        {"Enter presses the default button",
         [](ProbeDialog& d) { varno::testing::pressKey(d.control(101), Qt::Key_Return); }, true, 1},
        {"OK refused by canClose",
         [](ProbeDialog& d) {
             // Emptying the field makes canClose() say no, so the click on OK must leave the
             // dialog visible, unfinished and without an end id.
             d.setText(101, "");
             click(d, 1);
         },
         false, 0},
    };
    for (const auto& c : cases) {
        // Five of the six acts finish the dialog, so a shared one would be closed before the next
        // case could use it.
        ProbeDialog d;
        d.start();
        QApplication::setActiveWindow(&d);
        c.act(d);
        EXPECT_EQ(d.finished(), c.finished) << c.what;
        EXPECT_EQ(d.endId(), c.endId) << c.what;
        EXPECT_EQ(d.isVisible(), !c.finished) << c.what;
    }
}

TEST(Dialog, NotificationsArriveByIdAndFocusIsKnown) {
    ProbeDialog d;
    d.start();
    QApplication::setActiveWindow(&d);
    // Drops what start() and the activation recorded, so the notes found below come from the
    // typing and the clicks.
    d.notes.clear();
    type(d, 102, "x");
    click(d, 202);
    EXPECT_TRUE(d.isChecked(202));
    EXPECT_FALSE(d.isChecked(201));
    click(d, 301);
    EXPECT_TRUE(d.isChecked(301));
    // Looks for the pair anywhere in the notes; neither the order of arrival nor repeated notes
    // are checked.
    auto has = [&d](int id, Notify code) {
        return std::find(d.notes.begin(), d.notes.end(), std::pair{id, code}) != d.notes.end();
    };
    EXPECT_TRUE(has(101, Notify::KillFocus));
    EXPECT_TRUE(has(102, Notify::SetFocus));
    EXPECT_TRUE(has(102, Notify::Changed));
    EXPECT_TRUE(has(202, Notify::Clicked));
    EXPECT_TRUE(has(301, Notify::Clicked));
    EXPECT_EQ(d.focusedId(), 301);
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so the dialog has
    // to do more than pass the call on.
    d.setChecked(202, false);
    EXPECT_FALSE(d.isChecked(202)) << "a radio can be cleared by the program";
}

TEST(Dialog, SortedListsAndCombosKeepByteOrderAndSelectSilently) {
    ProbeDialog d;
    d.start();
    // Added out of order on purpose. Capitals have lower byte values than small letters, so the
    // result is ABE, Zed, al, bob; an order that ignores case would put Zed last.
    for (const char* name : {"bob", "ABE", "Zed", "al"}) {
        d.addItem(401, name);
        d.addItem(501, name);
    }
    for (int id : {401, 501}) {
        ASSERT_EQ(d.itemCount(id), 4);
        EXPECT_EQ(d.itemText(id, 0), "ABE");
        EXPECT_EQ(d.itemText(id, 1), "Zed");
        EXPECT_EQ(d.itemText(id, 2), "al");
        EXPECT_EQ(d.itemText(id, 3), "bob");
        // Adding items must not select one: -1 stands for no selection, and setting -1 further
        // down clears it again.
        EXPECT_EQ(d.selectedIndex(id), -1);
        d.notes.clear();
        d.setSelectedIndex(id, 2);
        EXPECT_EQ(d.selectedIndex(id), 2);
        EXPECT_EQ(d.text(id), "al");
        EXPECT_TRUE(d.notes.empty()) << "a selection by the program sends nothing";
        EXPECT_EQ(d.findItem(id, "bob"), 3);
        d.removeItem(id, 3);
        EXPECT_EQ(d.findItem(id, "bob"), -1);
        d.setSelectedIndex(id, -1);
        EXPECT_EQ(d.selectedIndex(id), -1);
    }
    // A user's click on a list item is a selection change.
    auto* list = d.controlAs<QListWidget>(401);
    d.notes.clear();
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and not
    // to the list itself. Row 1 is "Zed".
    QRect r = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(d.selectedIndex(401), 1);
    EXPECT_NE(std::find(d.notes.begin(), d.notes.end(), std::pair{401, Notify::SelChange}),
              d.notes.end());
}

} // namespace
} // namespace varno::ui
