// SPDX-License-Identifier: MIT
// What the compiler cannot see: every command the main window offers either does its own
// work or has a window registered under its id, and every menu item and command button
// has the hint the status bar shows while it is highlighted.
#include <gtest/gtest.h>

#include <set>

#include "shell/commands.h"
#include "shell/main_program.h"
#include "shell/menu_model.h"
#include "shell/qt/feature_windows.h"
#include "shell/string_table.h"
#include "shell/tests/pool_folder.h"

namespace varno::shell {
namespace {

// Commands that may stay without an action and a window, by id: none today.
const std::set<int> UnregisteredOnPurpose = {};
// Menu items that show no hint, by id: the players-file items of the File menu have no
// string of their own in the program's string table, so the status bar shows nothing.
const std::set<int> WithoutHintOnPurpose = {cmd::NewPlayersFile, cmd::OpenPlayersFile,
                                            cmd::SavePlayersFile, cmd::SavePlayersFileAs};

TEST(Registration, EveryCommandRunsOrOpensARegisteredWindow) {
    testing::PoolFolder folder;
    MainProgram program(folder.settingsPath());
    const ui::FeatureWindows windows = makeFeatureWindows(program);
    for (const CommandSpec& command : commandTable()) {
        if (command.run || UnregisteredOnPurpose.count(command.id))
            continue;
        EXPECT_TRUE(windows.has(command.id))
            << "command " << command.id
            << " has neither an action nor a registered window: it would say \"This command "
               "is not available yet.\"";
    }
}

TEST(Registration, EveryMenuItemIsACommandWithAHint) {
    const MenuModel menus;
    for (const Menu& menu : menus.menus()) {
        for (const MenuItem& item : menu.items) {
            if (item.separator())
                continue;
            EXPECT_NE(findCommand(item.id), nullptr)
                << "menu item " << item.id << " (" << item.text << ") is in no command entry";
            if (WithoutHintOnPurpose.count(item.id))
                continue;
            EXPECT_FALSE(MenuModel::hintFor(item.id).empty())
                << "menu item " << item.id << " (" << item.text << ") has no hint";
        }
    }
    for (const CommandButton& button : commandButtons()) {
        EXPECT_NE(findCommand(button.id), nullptr) << "button " << button.id;
        EXPECT_TRUE(hasString(button.hintString)) << "button " << button.id << " has no hint";
    }
}

} // namespace
} // namespace varno::shell
