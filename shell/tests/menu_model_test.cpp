#include "shell/menu_model.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/commands.h"

namespace varno::shell {
namespace {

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
    for (bool on : {true, false, true}) {
        menus.showPointSpread(on);
        const MenuItem* item = menus.item(cmd::PointSpreadSwitch);
        EXPECT_EQ(item->checked, on);
        EXPECT_EQ(item->text, "Use Point-Spread Feature");
        EXPECT_EQ(menus.item(cmd::SpreadEntry)->enabled, on);
        EXPECT_EQ(menus.item(cmd::SpreadMethod)->enabled, on);
    }
}

TEST(MenuModel, HighlightedItemShowsItsIdPlusThousandString) {
    struct Case {
        int id;
        const char* hint;
    };
    for (const Case c : {Case{201, "Display NFL Standings"}, Case{24340, "Quit Varno for Windows"},
                         Case{353, "Select printer/change print settings"}, Case{24329, ""},
                         Case{909, "Display the VARNO About Box"}})
        EXPECT_EQ(MenuModel::hintFor(c.id), c.hint) << c.id;
}

} // namespace
} // namespace varno::shell
