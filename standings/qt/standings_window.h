// SPDX-License-Identifier: MIT
#pragma once
// StandingsWindow: the weekly, season or final standings as a list of lines over the
// main window, with WEEKLY_MENU or SEASON_MENU. Its standings are computed once, when it
// opens, and it lives on its own until closed, so several can be open side by side.
#include "standings/standings_view.h"
#include "ui/window.h"

class QListWidget;

namespace varno::ui {
struct FeatureWindowContext;
}

namespace varno::standings {

// The list of lines on the window's client area.
inline constexpr int LinesList = 100;

class StandingsWindow : public ui::Window {
    Q_OBJECT
public:
    // The whole window, frame included, lies on the client area of `parent` (below a
    // main window's menu bar, which stays in reach); without a parent it takes the
    // middle of the screen.
    StandingsWindow(QWidget* parent, StandingsView view, UserPort& port);

    const StandingsView& view() const { return view_; }
    QListWidget* list() const { return list_; }
    // The strip above the list holding the column header: one menu bar high.
    int stripHeight() const;
    // The client width that shows the widest line whole, beside the list's vertical bar.
    int linesWidth() const;
    // Where the header's first piece starts in the client area: over the list's text,
    // moved with its sideways scrolling.
    int headingLeft() const;
    // Runs a menu command as its item would.
    void runCommand(int id) { command(id); }

protected:
    void command(int id) override;
    void paint(QPainter& painter) override;
    void clientResized() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StandingsView view_;
    UserPort& port_;
    QListWidget* list_;
};

// Computes what the request asks for and shows it in a new window that deletes itself
// when closed.
StandingsWindow* openStandingsWindow(const ui::FeatureWindowContext& context,
                                     const FeatureRequest& request);

} // namespace varno::standings
