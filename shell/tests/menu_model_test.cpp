// SPDX-License-Identifier: MIT
#include "shell/menu_model.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "shell/commands.h"

namespace varno::shell {
namespace {

// Checks the menu model against the command table and the string table, so that a command added in
// one place and forgotten in another shows up as a failure. Most tests walk the whole model rather
// than named items, so new items are covered without further work. A command may be reached by a
// menu item or by a button; one with neither fails here.
TEST(MenuModel, EveryCommandOfTheTableHasItsItemOrButton) {
    const MenuModel menus;
    std::set<int> buttons;
    for (const auto& button : commandButtons())
        buttons.insert(button.id);
    for (const auto& command : commandTable())
        EXPECT_TRUE(menus.item(command.id) || buttons.count(command.id)) << command.id;
    ASSERT_EQ(menus.menus().size(), 4u);
    EXPECT_TRUE(menus.menus()[3].rightAligned);
    EXPECT_FALSE(menus.item(cmd::FinalStandings)->enabled);
}

TEST(MenuModel, PointSpreadItemsFollowTheFeature) {
    MenuModel menus;
    // On, off and on again, so that both directions of the change are tried. The text must stay
    // the same, since the check mark alone shows the state.
    for (bool on : {true, false, true}) {
        menus.showPointSpread(on);
        const MenuItem* item = menus.item(cmd::PointSpreadSwitch);
        EXPECT_EQ(item->checked, on);
        EXPECT_EQ(item->text, "Use Point-Spread Feature");
        EXPECT_EQ(menus.item(cmd::SpreadEntry)->enabled, on);
        EXPECT_EQ(menus.item(cmd::SpreadMethod)->enabled, on);
    }
}

// Alt and a letter must reach one item: an added item that shares a letter would turn an
// existing one-key choice into a cycle between the two.
TEST(MenuModel, AccessKeysAreDistinctWithinEachMenu) {
    const MenuModel menus;
    for (const auto& menu : menus.menus()) {
        std::set<char> keys;
        for (const auto& item : menu.items) {
            const std::size_t amp = item.text.find('&');
            // Separators, items without an access key and a trailing & have no letter to compare.
            if (item.separator() || amp == std::string::npos || amp + 1 >= item.text.size())
                continue;
            // Access keys ignore case, so P and p count as one. The cast is needed because tolower
            // is undefined for negative char values.
            const char key = char(std::tolower(static_cast<unsigned char>(item.text[amp + 1])));
            EXPECT_TRUE(keys.insert(key).second) << menu.title << ": " << item.text;
        }
    }
}

// An item's words stand apart: no capital runs on from a small letter ("PrinterSetup").
TEST(MenuModel, ItemsReadAsSeparateWords) {
    const MenuModel menus;
    for (const auto& menu : menus.menus()) {
        for (const auto& item : menu.items) {
            // The & is dropped first: left in, it would stand between the two letters of
            // "Printer&Setup" and hide the missing space.
            std::string shown;
            for (char c : item.text)
                if (c != '&')
                    shown += c;
            for (std::size_t i = 1; i < shown.size(); ++i)
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(shown[i - 1])) &&
                             std::isupper(static_cast<unsigned char>(shown[i])))
                    << menu.title << ": " << item.text;
        }
    }
    EXPECT_EQ(menus.item(cmd::PrinterSetup)->text, "&Printer Setup");
}

TEST(MenuModel, HighlightedItemShowsItsIdPlusThousandString) {
    struct Case {
        int id;
        const char* hint;
    };
    // Item 24340 finds string 25340, while 24329 leads to 25329, which the table does not have, so
    // its hint is empty.
    for (const Case c : {Case{201, "Display NFL Standings"}, Case{24340, "Quit Varno for Windows"},
                         Case{353, "Select printer/change print settings"}, Case{24329, ""},
                         Case{909, "Display the VARNO About Box"},
                         Case{cmd::WhoCanWin, "Who can still win, with any games open"},
                         Case{cmd::SeasonChart, "Chart of every player's season total"},
                         Case{cmd::ImportSeason, "Read schedule, results, spreads from CSV"},
                         Case{cmd::ExportSeason, "Write schedule, results, spreads to CSV"}})
        EXPECT_EQ(MenuModel::hintFor(c.id), c.hint) << c.id;
}

} // namespace
} // namespace varno::shell
