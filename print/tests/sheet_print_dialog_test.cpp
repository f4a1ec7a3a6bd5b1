// SPDX-License-Identifier: MIT
#include "print/sheet_print_dialog.h"

#include <gtest/gtest.h>

#include "testing/scripted_port.h"

namespace varno::print {
namespace {

// The least a concrete sheet must supply here: a page count of one and an empty page body, since
// these tests look only at the title and the request.
class OnePageSheet : public SheetPrintout {
public:
    using SheetPrintout::SheetPrintout;
    DialogInfo getDialogInfo() override { return {true, 1}; }

protected:
    void printSheetPage(int, const Rect&) override {}
};

TEST(SheetPrintDialog, OkPrintsTheSheetBuiltFromTheControls) {
    testing::ScriptedPort port;
    std::string printed;
    // Receives the sheet the factory below returned, so its title shows what was sent to print.
    port.expectPrint([&](Printout& p) {
        printed = p.title();
        return false; // a failed job still lets the dialog close
    });
    SheetRequest seen;
    SheetPrintDialog dialog(port, 5, sheet_dialog::TallySheetHelpTopic, [&](const SheetRequest& r) {
        seen = r;
        return std::make_unique<OnePageSheet>("Tally Sheet", r.week, r.message, r.noStandings,
                                              "1995");
    });
    EXPECT_EQ(dialog.weekText(), "5");
    // Fifty characters go in so that the cut to forty shows in the request the factory receives.
    dialog.ok(std::string(50, 'z'), true);
    EXPECT_EQ(printed, "Tally Sheet");
    EXPECT_EQ(seen.week, 5);
    EXPECT_EQ(seen.message, std::string(40, 'z'));
    EXPECT_TRUE(seen.noStandings);
}

TEST(SheetPrintDialog, HelpShowsTheSheetTopicOrSaysItIsMissing) {
    testing::ScriptedPort port;
    // The two help() calls meet these answers in turn; the second, a failure, is the one followed
    // by the message.
    port.expectHelp(HelpFile::Main, 62, true);
    port.expectHelp(HelpFile::Main, 62, false);
    port.expectMessage("Help not found!", MessageIcon::None);
    SheetPrintDialog dialog(port, 1, sheet_dialog::PickSheetHelpTopic, nullptr);
    dialog.help();
    dialog.help();
    EXPECT_TRUE(port.done());
}

} // namespace
} // namespace varno::print
