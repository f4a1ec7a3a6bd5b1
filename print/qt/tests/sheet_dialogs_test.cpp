// SPDX-License-Identifier: MIT
// The two sheet print dialogs driven by control id under the offscreen platform: what
// they open with, what OK prints, Cancel and Help.
#include "print/qt/sheet_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

#include "dialogs/help_request.h"
#include "print/pick_sheet_printout.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/text_codec.h"

namespace varno::print {
namespace {

using varno::testing::click;
using varno::testing::retype;
using varno::testing::type;

// Opens the dialogs without blocking, works their controls by id and checks what reaches a
// scripted port in place of real printing, messages and help. The fixture fills the weeks up to
// this one and owns the dialog under test. A parameterised suite covers what both dialogs share,
// and the plain tests cover the due texts and the printed sheets. Expectations go to the port
// before the click that triggers them, and done() then tells whether they were all met.
constexpr int Week = 5;

class SheetDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Only the path is made here. Until a test writes the file there is none, which is the
        // case of a user without settings.
        settingsPath = ui::fromQString(QDir(dir.path()).filePath("VARNOW.INI"));
        // Weeks 1 to 4 are filled with true as the last argument and week 5, the one the dialogs
        // open for, with false.
        for (int week = 1; week <= Week; ++week)
            sheets.fillWeek(week, 14, week < Week);
        sheets.addPlayers(3);
    }
    // Each call replaces the whole file, so nothing carries over from an earlier case. Binary mode
    // here and in readSettings keeps line ends as they are, and the two texts can be compared byte
    // for byte.
    void writeSettings(const std::string& text) {
        std::ofstream(settingsPath, std::ios::binary | std::ios::trunc) << text;
    }
    std::string readSettings() const {
        std::ifstream in(settingsPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Shown without blocking and active, as the main window's command shows it.
    template <class DialogT> DialogT& show(std::unique_ptr<DialogT> made) {
        // The reference is taken before the move, which leaves made empty.
        DialogT& d = *made;
        // This destroys the dialog of an earlier call, so a test that opens several must use the
        // newest reference only.
        dialog = std::move(made);
        d.start();
        // Qt gives keyboard focus to a widget in the active window only, and the tests check
        // focus.
        QApplication::setActiveWindow(&d);
        return d;
    }
    PickSheetDialog& openPick() {
        return show(
            std::make_unique<PickSheetDialog>(nullptr, sheets.pool, port, Week, settingsPath));
    }
    TallySheetDialog& openTally() {
        return show(std::make_unique<TallySheetDialog>(nullptr, sheets.pool, port, Week));
    }

    QTemporaryDir dir;
    std::string settingsPath;
    varno::testing::SheetPool sheets;
    varno::testing::ScriptedPort port;
    // Declared last and so destroyed first, while the pool and the port the dialog was built on
    // still exist.
    std::unique_ptr<ui::Dialog> dialog;
};

enum class Sheet { Pick, Tally };

// What the two dialogs have in common, each opened as its command opens it.
struct DialogCase {
    Sheet sheet;
    const char* caption;
    const char* noStandingsText;
    // The topic number the port must be asked for when Help is clicked.
    int helpTopic;
};

class EachSheetDialog : public SheetDialogs, public ::testing::WithParamInterface<DialogCase> {
protected:
    // Returns the common base, so the shared tests can use only what ui::Dialog offers and the
    // sheet-specific controls stay out of them.
    ui::Dialog& open() {
        if (GetParam().sheet == Sheet::Pick)
            return openPick();
        return openTally();
    }
};

// Captions and box texts are compared exactly, the two spaces after "not" in the pick sheet's text
// included.
const DialogCase DialogCases[] = {
    {Sheet::Pick, "VARNO Print Pick Sheet", "Do not  print standings", 62},
    {Sheet::Tally, "VARNO Print Tally Sheet", "Do not print standings", 66},
};

TEST_P(EachSheetDialog, OpensForTheWeekWithAnEmptyMessageAndTheBoxClear) {
    ui::Dialog& d = open();
    EXPECT_EQ(d.caption(), GetParam().caption);
    EXPECT_EQ(d.text(sheet_dialog::WeekText), "5");
    EXPECT_EQ(d.text(sheet_dialog::MessageEdit), "");
    EXPECT_EQ(d.text(sheet_dialog::NoStandingsCheck), GetParam().noStandingsText);
    EXPECT_FALSE(d.isChecked(sheet_dialog::NoStandingsCheck));
    // The message edit takes at most 40 characters.
    type(d, sheet_dialog::MessageEdit, std::string(45, 'M'));
    EXPECT_EQ(d.text(sheet_dialog::MessageEdit), std::string(40, 'M'));
    auto* ok = d.controlAs<QPushButton>(sheet_dialog::Ok);
    // Ends the test here on a null pointer, which the next line would otherwise dereference.
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(d.text(sheet_dialog::Cancel), "&Cancel");
    EXPECT_EQ(d.text(sheet_dialog::Help), "&Help");
    // Navy on light grey, whatever the program's dialog colours are.
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(192, 192, 192));
    // The colours are read from the controls too, which shows that the palette set on the dialog
    // reaches them.
    EXPECT_EQ(d.control(sheet_dialog::NoStandingsCheck)->palette().color(QPalette::WindowText),
              QColor(0, 0, 128));
    EXPECT_EQ(ok->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
}

// The message is typed first, so that there is something to discard. Escape must end the dialog
// with the same id as the Cancel button.
TEST_P(EachSheetDialog, CancelAndEscapePrintNothing) {
    for (const bool escape : {false, true}) {
        ui::Dialog& d = open();
        type(d, sheet_dialog::MessageEdit, "NOT THIS WEEK");
        if (escape)
            varno::testing::pressKey(d.control(sheet_dialog::MessageEdit), Qt::Key_Escape);
        else
            click(d, sheet_dialog::Cancel);
        EXPECT_TRUE(d.finished()) << escape;
        EXPECT_EQ(d.endId(), sheet_dialog::Cancel);
    }
    EXPECT_TRUE(port.done()); // a print job would have failed the test
}

TEST_P(EachSheetDialog, HelpShowsTheSheetsTopicAndKeepsTheDialogOpen) {
    ui::Dialog& d = open();
    port.expectHelp(HelpFile::Main, GetParam().helpTopic);
    click(d, sheet_dialog::Help);
    EXPECT_FALSE(d.finished());
    // The second request is scripted with false, and the not-found message must follow it. The
    // dialog stays open in this case too.
    port.expectHelp(HelpFile::Main, GetParam().helpTopic, false)
        .expectMessage(HelpNotFoundText, MessageIcon::None);
    click(d, sheet_dialog::Help);
    EXPECT_FALSE(d.finished());
    EXPECT_TRUE(port.done());
}

// Names the two instances after their sheets instead of by index.
INSTANTIATE_TEST_SUITE_P(SheetDialogs, EachSheetDialog, ::testing::ValuesIn(DialogCases),
                         [](const auto& param) {
                             return param.param.sheet == Sheet::Pick ? "PickSheet" : "TallySheet";
                         });

TEST_F(SheetDialogs, PickSheetPresetsTheDueTextsFromTheSettingsFile) {
    struct Case {
        const char* settings; // nullptr: no file
        const char* date;
        const char* time;
    };
    // The order matters: the case without a file must come first, since the later ones leave a
    // file behind. In the last case the 44 characters of the date are cut to 40 and the 11 of the
    // time to 10.
    const Case cases[] = {
        {nullptr, "FRIDAY", "NOON"},
        {"[deftime]\ntime=7:30 PM\n[duedates]\nWeek5=SATURDAY, OCTOBER 7\n", "SATURDAY, OCTOBER 7",
         "7:30 PM"},
        // Another week's date is not this week's; the longest texts fill their edits.
        {"[duedates]\nWeek4=THURSDAY\n", "FRIDAY", "NOON"},
        {"[deftime]\ntime=12345678901\n[duedates]\nWeek5="
         "THE FIRST FRIDAY OF THE MONTH, BEFORE LUNCH!\n",
         "THE FIRST FRIDAY OF THE MONTH, BEFORE LU", "1234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        if (c.settings)
            writeSettings(c.settings);
        PickSheetDialog& d = openPick();
        EXPECT_EQ(d.text(prtpicks_dlg::DueDateEdit), c.date);
        EXPECT_EQ(d.text(prtpicks_dlg::DueTimeEdit), c.time);
        EXPECT_EQ(d.focusedId(), prtpicks_dlg::DueDateEdit);
    }
}

TEST_F(SheetDialogs, PickSheetOkPrintsTheEditedTextsForThisPrintingOnly) {
    const std::string settings = "[deftime]\ntime=NOON\n[duedates]\nWeek5=FRIDAY\n";
    writeSettings(settings);
    PickSheetDialog& d = openPick();
    retype(d, prtpicks_dlg::DueDateEdit, "SUNDAY AT 9");
    retype(d, prtpicks_dlg::DueTimeEdit, "SHARP");
    type(d, sheet_dialog::MessageEdit, "BRING A DOLLAR");
    click(d, sheet_dialog::NoStandingsCheck);
    // Filled by the handler while OK is being clicked and checked afterwards, so it has to live
    // outside the lambda.
    std::vector<std::string> page1;
    port.expectPrint([&](Printout& printout) {
        auto* sheet = dynamic_cast<PickSheetPrintout*>(&printout);
        // EXPECT with the test for null below it, because ASSERT returns without a value and can't
        // be used in a lambda that returns bool.
        EXPECT_NE(sheet, nullptr);
        EXPECT_EQ(printout.title(), "Pick Sheet");
        if (sheet) {
            EXPECT_EQ(sheet->week(), Week);
            EXPECT_EQ(sheet->message(), "BRING A DOLLAR");
            EXPECT_TRUE(sheet->noStandings());
        }
        varno::testing::PrintedSheet printed(printout);
        page1 = printed.device.textsOnPage(1);
        return true;
    });
    click(d, sheet_dialog::Ok);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), sheet_dialog::Ok);
    EXPECT_TRUE(port.done());
    // Compares whole drawn texts, not parts of them: the due line has to be drawn as one string to
    // be found.
    auto has = [&](const std::string& text) {
        return std::find(page1.begin(), page1.end(), text) != page1.end();
    };
    EXPECT_TRUE(has("PICKS ARE DUE BY SUNDAY AT 9"));
    EXPECT_TRUE(has("SHARP"));
    EXPECT_FALSE(has("PICKS ARE DUE BY FRIDAY"));
    // The edited date and time must not be saved: the file still holds FRIDAY and NOON, byte for
    // byte.
    EXPECT_EQ(readSettings(), settings);
}

TEST_F(SheetDialogs, TallySheetOkPrintsTheWeeksTallyWithTheMessage) {
    TallySheetDialog& d = openTally();
    EXPECT_EQ(d.focusedId(), sheet_dialog::MessageEdit);
    type(d, sheet_dialog::MessageEdit, "CHECK YOUR PICKS");
    port.expectPrint([&](Printout& printout) {
        auto* sheet = dynamic_cast<TallySheetPrintout*>(&printout);
        EXPECT_NE(sheet, nullptr);
        EXPECT_EQ(printout.title(), "Tally Sheet");
        if (sheet) {
            EXPECT_EQ(sheet->week(), Week);
            EXPECT_EQ(sheet->message(), "CHECK YOUR PICKS");
            // The box was never clicked here, so the standings stay on.
            EXPECT_FALSE(sheet->noStandings());
        }
        return false; // a failed job closes the dialog all the same
    });
    click(d, sheet_dialog::Ok);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), sheet_dialog::Ok);
    EXPECT_TRUE(port.done());
}

} // namespace
} // namespace varno::print
