// SPDX-License-Identifier: MIT
// The colours dialog, the point-spread method dialog and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include "core/settings.h"
#include "shell/main_program.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/color_dialog.h"
#include "shell/qt/spread_method_dialog.h"
#include "shell/tests/pool_folder.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/colors.h"

namespace varno::shell {
namespace {

using testing::PoolFolder;
using testing::ScriptedPort;

// Tests the settings dialogs against a real MainProgram and a pool folder on disk, without a main
// window. start writes the settings file if the test gives one, makes the program and runs its
// start-up, so it must be called before a dialog that refers to the program is built. The tests
// click controls by id, queue the expected colour choices, help calls and messages on the port,
// and check the configuration and the file. The About box tests need no fixture: given facts and
// sample tables keep their expected lines independent of the machine.
class SettingsDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writePlayers({"BOB"});
        folder.writeSchedule();
    }
    MainProgram& start(const std::string& ini = {}) {
        // With an empty ini the folder's settings file is left as it is.
        if (!ini.empty())
            folder.writeFile("VARNOW.INI", ini);
        program = std::make_unique<MainProgram>(folder.settingsPath());
        EXPECT_TRUE(program->startUp(port));
        return *program;
    }
    PoolFolder folder;
    ScriptedPort port;
    std::unique_ptr<MainProgram> program;
};

TEST_F(SettingsDialogs, ColoursChangeOnlyWhenTheDialogIsConfirmed) {
    MainProgram& p = start();
    const ProgramColors before = p.config().colors;
    const Rgb chosen{10, 20, 30};
    // Control 2 cancels and control 1 confirms. Cancelling comes first, so the second round still
    // starts from the colours saved in before.
    for (int end : {2, 1}) {
        ColorDialog dialog(nullptr, p, port);
        dialog.start();
        // A chooser that is cancelled leaves its colour; a confirmed one changes the pane.
        port.expectColor(std::nullopt).expectColor(chosen);
        // The port's answers are used in order: 103 gets the cancelled chooser, 202 the chosen
        // colour.
        testing::click(dialog, 103);
        testing::click(dialog, 202);
        EXPECT_EQ(dialog.model().working().mainText, before.mainText);
        EXPECT_EQ(dialog.model().working().dialogBackground, chosen);
        // The pane takes the colour from the dialog's working copy at once, before OK; the
        // program's own colours are checked after the dialog has ended.
        EXPECT_EQ(dialog.control(201)->palette().color(QPalette::Window), ui::toQColor(chosen));
        testing::click(dialog, end);
        ASSERT_TRUE(dialog.finished());
        EXPECT_EQ(p.colorsChanged(), end == 1);
        EXPECT_EQ(p.config().colors.dialogBackground, end == 1 ? chosen : before.dialogBackground);
    }
    p.shutDown(port);
    // 30 is the blue part of chosen; the default -1 would come back if the key had not been
    // written.
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("DialogBkColor", "blue", -1), 30);
}

TEST_F(SettingsDialogs, ColoursCancelledWriteNothingAtExit) {
    MainProgram& p = start();
    ColorDialog dialog(nullptr, p, port);
    dialog.start();
    port.expectColor(Rgb{1, 2, 3});
    testing::click(dialog, 302);
    testing::click(dialog, 2);
    p.shutDown(port);
    // The default -1 comes back because the key is absent: a cancelled dialog leaves no colour in
    // the file, not even the old value.
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("EditBkColor", "red", -1), -1);
}

TEST_F(SettingsDialogs, MethodDialogShowsTheMethodAndWritesTheChoice) {
    MainProgram& p = start("[PointSpread]\nPointSpreadOn=0\nConfig=2\n");
    // dispatch needs a FeatureHost; this one opens nothing, so the test can do without a main
    // window.
    struct NoWindows : FeatureHost {
        FeatureResult openFeature(const FeatureRequest&) override { return FeatureResult::Done; }
        void setWaitCursor(bool) override {}
        void closeMainWindow() override {}
        void refreshMenus() override {}
    } host;
    p.dispatch(301, port, host); // on: the method comes from the file
    SpreadMethodDialog dialog(nullptr, p, port);
    dialog.start();
    // Config=2 shows as radio 103, and radio 104 is stored as 3 further down: the method is the
    // radio's id less 101.
    EXPECT_TRUE(dialog.isChecked(103)); // "Both (tie)"
    EXPECT_EQ(dialog.text(103), "Both (tie)");
    testing::click(dialog, 104);
    EXPECT_TRUE(dialog.isChecked(104));
    testing::click(dialog, 1);
    EXPECT_EQ(p.config().spreadMethod, 3);
    // The file is read without a shutDown in between, so the choice must be written as soon as OK
    // is pressed.
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("PointSpread", "Config", -1), 3);

    SpreadMethodDialog again(nullptr, p, port);
    again.start();
    // Radio 101 would give method 0, but the dialog is cancelled, so 3 has to stay.
    testing::click(again, 101);
    testing::click(again, 2);
    EXPECT_EQ(p.config().spreadMethod, 3);
}

TEST_F(SettingsDialogs, HelpButtonsShowTheirTopics) {
    MainProgram& p = start();
    ColorDialog colors(nullptr, p, port);
    colors.start();
    port.expectHelp(HelpFile::Main, 140);
    testing::click(colors, 900);
    SpreadMethodDialog method(nullptr, p, port);
    method.start();
    // The false makes this help call fail, and the dialog must then show the message instead.
    port.expectHelp(HelpFile::Main, 160, false).expectMessage("Help not found!", MessageIcon::None);
    testing::click(method, 900);
    EXPECT_TRUE(p.helpUsed());
    EXPECT_FALSE(colors.finished());
    EXPECT_FALSE(method.finished());
    // Topic 140 was shown successfully, so the exit has to close the help even though the later
    // call failed.
    port.expectCloseHelp();
    p.shutDown(port);
}

TEST(AboutBox, PlatformLinesAndTheHiddenWindow) {
    PlatformFacts facts;
    facts.system = "Debian GNU/Linux 12 (bookworm)";
    facts.kernel = "Linux 6.1.0-18-amd64";
    facts.cpuModel = "Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz";
    facts.cpuArch = "x86_64";
    facts.cpuCount = 4;
    // Sizes are in kilobytes: 10 * 1024 * 1024 kB is 10.0 GB. The share is 10 / 16 = 62.5 %, which
    // the memory line shows as 62%.
    facts.freeKb = 10 * 1024 * 1024;
    facts.totalKb = 16 * 1024 * 1024;
    AboutDialog box(nullptr, facts);
    box.start();
    EXPECT_EQ(box.caption(), "About VARNO for Windows");
    EXPECT_EQ(box.text(202), "Running on Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(box.text(203), "Kernel: Linux 6.1.0-18-amd64");
    EXPECT_EQ(box.text(204),
              "Processor: Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz (x86_64, 4 processors)");
    EXPECT_EQ(box.text(205), "Free memory: 10.0 GB of 16.0 GB (62%)");

    const QPoint centre = box.icon()->rect().center();
    // The icon is pressed first with Shift and then with Shift and Ctrl together; the hidden
    // window is looked for only after both presses.
    for (auto modifiers : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                           Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)}) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, box.icon()->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(box.icon(), &press);
    }
    ASSERT_NE(box.easterWindow(), nullptr);
    EasterWindow* easter = box.easterWindow();
    // The window is 60 pixels narrower than the box and, as checked below, starts 30 pixels in
    // from its left edge, which leaves 30 on the right as well.
    EXPECT_EQ(easter->width(), box.frameGeometry().width() - 60);
    EXPECT_EQ(easter->height(), 16 * easter->fontMetrics().height());
    EXPECT_EQ(easter->frameGeometry().topLeft(), box.frameGeometry().topLeft() + QPoint(30, 60));
    // Escape, where the keyboard sends it, closes the small window and leaves the box.
    testing::processEventsFor(10);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    testing::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    // Lets a deletion put off by the close take place before easterWindow() is asked.
    testing::processEventsFor(10);
    EXPECT_EQ(box.easterWindow(), nullptr);
    EXPECT_FALSE(box.finished());
    testing::click(box, 1);
    EXPECT_TRUE(box.finished());
}

// The lines come from the system's own tables; what a table does not tell reads
// "unknown" rather than a made-up value.
TEST(AboutBox, PlatformLinesFromTheSystemsTables) {
    struct MemoryCase {
        const char* meminfo;
        const char* line;
    };
    // MemAvailable counts, not MemFree: 5452596 / 1048576 is 5.2 GB. Smaller sizes are rounded to
    // megabytes, so 1000000 / 1024 = 976.6 reads 977 MB. A missing value, a total of 0, which
    // allows no percentage, and a name that only begins with MemTotal all give "unknown".
    for (const MemoryCase c :
         {MemoryCase{"MemTotal:  16303132 kB\nMemFree: 10 kB\nMemAvailable:  5452596 kB\n",
                     "Free memory: 5.2 GB of 15.5 GB (33%)"},
          MemoryCase{"MemTotal: 1000000 kB\nMemAvailable: 250000 kB\n",
                     "Free memory: 244 MB of 977 MB (25%)"},
          MemoryCase{"MemTotal: 1000 kB\n", "Free memory: unknown"},
          MemoryCase{"", "Free memory: unknown"},
          MemoryCase{"MemTotal: 0 kB\nMemAvailable: 0 kB\n", "Free memory: unknown"},
          MemoryCase{"MemTotalX: 1000 kB\nMemAvailable: 10 kB\n", "Free memory: unknown"}}) {
        // Fresh facts for each case, so that a table that tells nothing cannot show the values of
        // the one before.
        PlatformFacts facts;
        readMemory(c.meminfo, facts);
        EXPECT_EQ(aboutLine(205, facts), c.line) << c.meminfo;
    }
    struct CpuCase {
        const char* cpuinfo;
        const char* model;
    };
    // The first model name wins over a later one. The lower-case "processor" line holds just a
    // number and is not taken as a name, while the capitalised "Processor" line is.
    for (const CpuCase c :
         {CpuCase{"processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) "
                  "i5-8250U CPU @ 1.60GHz\nmodel name\t: other\n",
                  "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"},
          CpuCase{"processor\t: 0\nBogoMIPS\t: 108.00\n", ""},
          CpuCase{"Processor\t: ARMv7 Processor rev 4 (v7l)\n", "ARMv7 Processor rev 4 (v7l)"}})
        EXPECT_EQ(cpuModelName(c.cpuinfo), c.model) << c.cpuinfo;

    PlatformFacts none;
    EXPECT_EQ(aboutLine(202, none), "Running on unknown");
    EXPECT_EQ(aboutLine(204, none), "Processor: unknown");
    // Without a model name the architecture takes its place in front of the brackets, and a count
    // of 1 gives the singular.
    none.cpuArch = "aarch64";
    none.cpuCount = 1;
    EXPECT_EQ(aboutLine(204, none), "Processor: aarch64 (1 processor)");
}

} // namespace
} // namespace varno::shell
