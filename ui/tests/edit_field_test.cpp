// SPDX-License-Identifier: MIT
// Edit fields hold only what the files can store, whatever way it comes in and whatever
// validator the field has; and they show the start of a long text the program puts there.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QValidator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "testing/qt/dialog_driver.h"
#include "ui/dialog.h"
#include "ui/text_codec.h"

namespace varno::ui {
namespace {

using varno::testing::pressKey;
using varno::testing::type;

// The values must stay consecutive: the constructor of EditDialog loops from Plain to Narrow to
// place the fields, and caseName() uses the distance from Plain as an index into its names.
enum Field {
    Plain = 101,
    Capitals = 102,
    Picture = 103,
    OwnValidator = 104, // set the plain Qt way, as a feature may, and accepting anything
    Short = 105,        // three characters at most
    Digit = 106,        // a picture of one digit
    Narrow = 107,       // too narrow for a long name
};

class AnyText : public QValidator {
public:
    using QValidator::QValidator;
    // Lets through whatever it is asked about, so a refusal seen in a field with this validator
    // must come from somewhere else.
    State validate(QString&, int&) const override { return Acceptable; }
};

class EditDialog : public Dialog {
public:
    EditDialog() : Dialog(nullptr, "EDITS") {
        addEdit(Plain);
        addEdit(Capitals, 0, true);
        addEdit(Picture);
        setPicture(Picture, "*@");
        QLineEdit* own = addEdit(OwnValidator);
        // setValidator() does not take ownership; passing the edit as parent is what deletes the
        // validator together with the field.
        own->setValidator(new AnyText(own));
        addEdit(Short, 3);
        addEdit(Digit);
        setPicture(Digit, "#");
        addEdit(Narrow, 79);
        // Rows are 14 apart, so Narrow, the seventh, starts at 5 + 14 * 6 = 89. Its width of 40
        // against 150 for the others is what makes a long name overrun it.
        for (int id = Plain; id <= Narrow; ++id)
            place(id, 5, 5 + 14 * (id - Plain), id == Narrow ? 40 : 150, 12);
        setSizeDlu(170, 120);
    }
    QLineEdit* edit(int id) const { return controlAs<QLineEdit>(id); }
    // One entry for each call of refusedInput(), so the length counts the beeps and the values
    // tell which field refused.
    std::vector<int> refusals;

protected:
    void refusedInput(int id) override { refusals.push_back(id); }
};

// The ways text gets into a field.
enum class Way { Type, CtrlV, MenuPaste, Drop, Compose };

// Returns nothing because the ASSERT macros used inside need a void function. A failed ASSERT
// leaves just this function; the calling test goes on and then fails on the text as well.
void enter(QLineEdit* edit, Way way, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    switch (way) {
    // One key event for each character, so refusals are counted singly: "aŁbŻ" leaves "ab" and two
    // beeps, while the same text pasted would be one refusal.
    case Way::Type:
        // QTest types ASCII only; a keyboard sends the character with its key.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        return;
    case Way::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    case Way::MenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        // The menu opens as a popup without blocking, so it can be picked up from the application
        // as soon as the event has been delivered.
        QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                                edit->mapToGlobal(edit->rect().center()));
        QCoreApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        QAction* paste = nullptr;
        // The text of a menu action can carry its shortcut behind the label, so only the beginning
        // is compared.
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                paste = action;
        ASSERT_NE(paste, nullptr);
        // The popup goes first so that it does not stay open over the next steps. A menu that
        // deletes itself on closing does so later, from the event loop, so the action can still be
        // triggered.
        menu->close();
        paste->trigger();
        return;
    }
    case Way::Drop: {
        QMimeData mime;
        mime.setText(text);
        const QPoint at = edit->rect().center();
        // Enter, move and drop follow each other as in a real drag, since a widget may decide at
        // the first two whether it accepts. The events only point to the mime data, which
        // therefore has to outlive all three.
        QDragEnterEvent arrive(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &arrive);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        return;
    }
    case Way::Compose: {
        // A commit string without a preedit is what an input method sends when a composition is
        // finished. No key event comes with it, so a filter on keys alone would miss this way in.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(edit, &event);
        return;
    }
    }
}

// The beeps count refusals and not characters: a paste, drop or composition is refused as a whole
// and counts once, however many of its characters do not fit.
struct Case {
    const char* name;
    const char* what;
    Way way;
    const char* entered; // UTF-8
    const char* shown;   // what a field without capitals holds after it
    // Differs from the plain result where the code page has the capital: "éÿ" becomes "ÉŸ". The
    // capital of "µ" is outside it, so that letter stays as entered.
    const char* capitalsShown;
    int beeps;
};

// The first member becomes part of a test name, so it has to be unique in the table and made of
// letters, digits or underscores, as GoogleTest demands.
const Case Cases[] = {
    {"TypedOutside", "typed letter outside the code page", Way::Type, "Ł", "", "", 1},
    {"TypedInside", "typed letters inside it", Way::Type, "éÿ", "éÿ", "ÉŸ", 0},
    {"EachRefusedKey", "each refused keystroke", Way::Type, "aŁbŻ", "ab", "AB", 2},
    {"CapitalOutside", "capital outside the code page keeps its letter", Way::Type, "µß", "µß",
     "µß", 0},
    {"CtrlVMixed", "Ctrl+V of mixed text, refused whole", Way::CtrlV, "Łukasz Żółw", "", "", 1},
    {"CtrlVInside", "Ctrl+V inside the code page", Way::CtrlV, "Renée Öst", "Renée Öst",
     "RENÉE ÖST", 0},
    {"CtrlVBeyond16Bits", "Ctrl+V of a character beyond 16 bits", Way::CtrlV, "a\U0001F600", "", "",
     1},
    {"MenuPasteMixed", "menu paste of mixed text", Way::MenuPaste, "Łukasz", "", "", 1},
    {"MenuPasteInside", "menu paste inside the code page", Way::MenuPaste, "Café", "Café", "CAFÉ",
     0},
    {"DropMixed", "drop of mixed text", Way::Drop, "Żółw", "", "", 1},
    {"DropInside", "drop inside the code page", Way::Drop, "Müller", "Müller", "MÜLLER", 0},
    {"ComposedOutside", "composed character outside", Way::Compose, "Ł", "", "", 1},
    {"ComposedInside", "composed character inside", Way::Compose, "ü", "ü", "Ü", 0},
};

// Runs the 13 rows of the table against four fields, 52 tests in all, so no kind of validator can
// open a way in that the others close.
class EntryTable : public ::testing::TestWithParam<std::tuple<Field, Case>> {};

TEST_P(EntryTable, RefusesWhatTheFilesCannotHold) {
    const auto& [field, c] = GetParam();
    EditDialog d;
    d.start();
    QApplication::setActiveWindow(&d);
    enter(d.edit(field), c.way, QString::fromUtf8(c.entered));
    const char* expected = field == Capitals ? c.capitalsShown : c.shown;
    EXPECT_EQ(d.edit(field)->text(), QString::fromUtf8(expected)) << c.what;
    // The round brackets matter: they ask for that many copies of the field's id, such as {101,
    // 101} for two beeps in Plain and an empty list for none. Braces would make a list of the two
    // values.
    EXPECT_EQ(d.refusals, std::vector<int>(static_cast<std::size_t>(c.beeps), field)) << c.what;
}

// Gives names such as "Capitals_DropMixed". The array covers the first four fields in the order of
// the enum; another field in the instantiation needs its name added here, or the index runs past
// the end.
std::string caseName(const ::testing::TestParamInfo<EntryTable::ParamType>& info) {
    const auto& [field, c] = info.param;
    const char* fields[] = {"Plain", "Capitals", "Picture", "OwnValidator"};
    return std::string(fields[field - Plain]) + "_" + c.name;
}

// Short, Digit and Narrow are left out: the length limits and the one-digit picture are separate
// rules, and the tests further down use these fields by themselves.
INSTANTIATE_TEST_SUITE_P(Fields, EntryTable,
                         ::testing::Combine(::testing::Values(Plain, Capitals, Picture,
                                                              OwnValidator),
                                            ::testing::ValuesIn(Cases)),
                         caseName);

// In Short the "é" is kept and the "Ł" refused with a beep. Of "abcd" two letters then fill the
// limit of three, and in Digit the "x" does not match, yet the list of refusals stays at its
// single entry.
TEST(EditField, OnlyTheCodePageRefusalBeeps) {
    EditDialog d;
    d.start();
    QApplication::setActiveWindow(&d);
    enter(d.edit(Short), Way::Type, QString::fromUtf8("éŁ"));
    EXPECT_EQ(d.refusals, std::vector<int>{Short});
    type(d, Short, "abcd");
    // The literal is split because a hex escape takes as many hex digits as follow; written in one
    // piece, "a" and "b" would be read as part of the number.
    EXPECT_EQ(d.text(Short), "\xe9"
                             "ab");
    type(d, Digit, "x7");
    EXPECT_EQ(d.text(Digit), "7");
    EXPECT_EQ(d.refusals, std::vector<int>{Short})
        << "the length limit and the picture refuse as before, silently";
}

TEST(EditField, TextTheProgramSetsIsKeptAsStored) {
    EditDialog d;
    d.start();
    // Takes the 224 byte values from 0x20 to 0xFF, among them some to which Windows-1252 assigns
    // no character; these too must come back unchanged. The counter is an int because a char could
    // not reach the end value 0x100.
    std::string all;
    for (int b = 0x20; b < 0x100; ++b)
        all.push_back(static_cast<char>(b));
    d.setText(Plain, all);
    EXPECT_EQ(d.text(Plain), all);
    // Micro and sharp s have no capital in the code page; y with diaeresis has (0x9F).
    d.setText(Capitals, "\xb5\xdf\xe9\xff");
    EXPECT_EQ(d.text(Capitals), "\xb5\xdf\xc9\x9f");
    // Text from the program is not input, so it must not count as refused whatever bytes it holds.
    EXPECT_TRUE(d.refusals.empty());
}

TEST(EditField, ALongTextShowsItsStart) {
    // At 52 characters it stays under the limit of 79 and is kept whole, but is far too long for
    // the width of the field.
    const std::string name = "Bartholomew Fitzgerald-Montgomery of Upper Wollaston";
    const struct {
        const char* how;
        void (*show)(EditDialog&);
        bool selected;
    } ways[] = {
        {"set by the program", [](EditDialog&) {}, false},
        {"selected and focused by the program",
         [](EditDialog& d) {
             d.selectAll(Narrow);
             d.focus(Narrow);
         },
         true},
        {"tabbed into",
         [](EditDialog& d) {
             // Digit is the field added just before Narrow, so one Tab leads from it into the long
             // text.
             d.focus(Digit);
             pressKey(d.control(Digit), Qt::Key_Tab);
         },
         true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        EditDialog d;
        d.start();
        QApplication::setActiveWindow(&d);
        d.setText(Narrow, name);
        way.show(d);
        QLineEdit* edit = d.edit(Narrow);
        // The cursor must be at 0 even with the whole text selected, so the selection has to run
        // from the end to the start. The selectAll() of QLineEdit leaves the cursor at the end,
        // which scrolls the start out of view.
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_EQ(edit->selectedText().size(), way.selected ? qsizetype(name.size()) : 0);
        edit->grab(); // lays the text out as on screen
        // The cursor stands before the first character, so its place tells how far the text is
        // scrolled; within the left quarter means the start is visible.
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(cursor.left(), edit->width() / 4) << "the start is in view";
    }
}

// Leaving the field and coming back must neither keep the old selection, which the "e" would
// replace, nor the cursor at 0, which would give "eSmith".
TEST(EditField, TypingAfterTheFocusComesBackGoesOnAtTheEnd) {
    EditDialog d;
    d.start();
    QApplication::setActiveWindow(&d);
    d.setText(Narrow, "Smith");
    d.selectAll(Narrow);
    d.focus(Narrow);
    d.focus(Plain);
    type(d, Narrow, "e");
    EXPECT_EQ(d.text(Narrow), "Smithe") << "as before the whole text was shown from its start";
}

} // namespace
} // namespace varno::ui
