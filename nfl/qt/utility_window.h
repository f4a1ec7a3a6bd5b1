// SPDX-License-Identifier: MIT
#pragma once
// The frame of the NFL utilities' windows: a modeless window with the File menu
// ("&Print", "E&xit") and "&Help!" on the menu bar, closed by Esc as by Exit.
#include <string_view>

#include "core/user_port.h"
#include "ui/window.h"

namespace varno::nfl {

class UtilityWindow : public ui::Window {
    Q_OBJECT
public:
    UtilityWindow(QWidget* parent, std::string_view caption, UserPort& port, int helpTopic);

    // Runs a menu command as choosing it would.
    void runCommand(int id) { command(id); }
    // Shows it maximised on the screen its parent (the main window) is on.
    void showOverParentScreen();

protected:
    void command(int id) override;
    // Prints the window's listing.
    virtual void print() = 0;

    UserPort& port_;

private:
    int helpTopic_;
};

} // namespace varno::nfl
