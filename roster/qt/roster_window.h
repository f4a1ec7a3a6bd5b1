// SPDX-License-Identifier: MIT
#pragma once
// The modeless "PLAYER ROSTER MAINTENANCE" panel: seven stacked buttons on an olive
// plate, each running one roster dialog or the roster printout; every change is saved
// and the players file loaded again after the command.
#include <functional>

#include "core/pool.h"
#include "core/user_port.h"
#include "ui/window.h"

class QWidget;

namespace varno::roster {

class RosterWindow : public ui::Window {
    Q_OBJECT
public:
    RosterWindow(QWidget* parent, Pool& pool, UserPort& port,
                 std::function<void()> onPlayersChanged);

    // Runs a command as its button or menu item would.
    void runCommand(int id) { command(id); }

protected:
    void command(int id) override;
    void paint(QPainter& painter) override;
    void clientResized() override;
    void changeEvent(QEvent* event) override;

private:
    Pool& pool_;
    UserPort& port_;
    std::function<void()> onPlayersChanged_;
};

// The roster window, made when none is open and raised otherwise; it deletes itself when
// closed. onPlayersChanged runs after each command that changed the players.
RosterWindow* openRosterWindow(QWidget* parent, Pool& pool, UserPort& port,
                               std::function<void()> onPlayersChanged = {});

} // namespace varno::roster
