// SPDX-License-Identifier: MIT
#pragma once
// PicksWind: every player's picks of one week, one line each, the consensus player on
// top; lines can be reordered and identical picks gathered. Only a display: it never
// changes the picks.
#include "entry/all_picks.h"
#include "ui/window.h"

namespace varno::entry {

class PicksList;

class AllPicksWindow : public ui::Window {
    Q_OBJECT
public:
    // Owned by `owner` (the picks dialog, which runs modally: a window it owns is not
    // blocked by it) until the owner goes; then it passes to the owner's own parent.
    AllPicksWindow(QWidget* owner, const Pool& pool, UserPort& port, int week);

    const AllPicks& picks() const { return picks_; }
    // The list of lines, whose viewport takes the mouse.
    QWidget* list() const;
    // How many lines the list shows at once.
    int rowsShown() const;
    // Runs a menu command as its item would.
    void runCommand(int id) { command(id); }

protected:
    void command(int id) override;
    void clientResized() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToLines();

    AllPicks picks_;
    UserPort& port_;
    PicksList* list_;
};

// Opens the window for `week` on top of `owner` (the picks dialog, which stays open and
// usable). The window reads the stored picks when it opens and when it rebuilds its
// lines, and lives until the user closes it. Windows opened before are handed to the
// new owner, so that its modal run leaves them usable.
void openAllPicksWindow(QWidget* owner, const Pool& pool, UserPort& port, int week);

} // namespace varno::entry
