// SPDX-License-Identifier: MIT
#include "ui/teams_dialog.h"

#include <QRadioButton>

#include "core/teams.h"
#include "core/week_prompt.h"
#include "ui/colors.h"

namespace varno::ui {

using namespace teams_dialog;

namespace {
// Builds two matching grids of team buttons in dialog units, sized to the league's team count,
// with OK and Cancel below. A click in the first grid updates which teams the second one offers,
// and closing copies the state of both into the result. Button ids carry the team number, which
// ties these steps together.
constexpr int ButtonWidth = 38, ButtonHeight = 12, Margin = 8;
} // namespace

// The league is kept by reference, so it must outlive the dialog.
TeamsDialog::TeamsDialog(const League& league, const ProgramColors& colors, QWidget* parent)
    : Dialog(parent, TeamsDialogCaption), league_(league) {
    // Rounds up, so a partly filled row counts: 30 teams give 36 / 7 = 5 rows.
    const int rows = (league.teamCount() + TeamsPerRow - 1) / TeamsPerRow;
    const int groupHeight = 14 + rows * ButtonHeight;
    const int groupWidth = TeamsPerRow * ButtonWidth + 8;
    for (int g = 0; g < 2; ++g) {
        const int base = g == 0 ? Group1 : Group2;
        const int top = Margin + g * (groupHeight + 6);
        addGroup(base, g == 0 ? "TEAM 1" : "TEAM 2");
        place(base, Margin, top, groupWidth, groupHeight);
        int i = 0; // the button's place, in team number order
        for (const TeamId t : league.teams()) {
            addRadio(base + t, league.teamText(t), base);
            // Placed by i, not by team number, so a gap in the numbers leaves no hole. The tenth
            // button, i = 9, falls in column 2 of row 1, counted from 0.
            place(base + t, Margin + 4 + (i % TeamsPerRow) * ButtonWidth,
                  top + 11 + (i / TeamsPerRow) * ButtonHeight, ButtonWidth - 2, ButtonHeight - 1);
            ++i;
        }
    }
    const int buttonsTop = Margin + 2 * groupHeight + 12;
    addButton(1, "&OK", true);
    addButton(2, "&Cancel");
    place(1, Margin + groupWidth / 2 - 50, buttonsTop, 44, 14);
    place(2, Margin + groupWidth / 2 + 6, buttonsTop, 44, 14);
    setSizeDlu(groupWidth + 2 * Margin, buttonsTop + 14 + Margin);
    applyDialogBackground(this, colors);
}

void TeamsDialog::setupDialog() {
    centerOnScreen();
}

void TeamsDialog::notify(int id, Notify code) {
    // Lets through only clicks on first-group buttons: id 112 is team 12, while OK, Cancel and the
    // second group are ignored.
    if (code != Notify::Clicked || id <= Group1 || id >= Group2 ||
        !league_.isTeam(TeamId(id - Group1)))
        return;
    const auto enabled = secondGroupEnabled(league_, id - Group1);
    for (const TeamId t : league_.teams())
        enable(Group2 + t, enabled[static_cast<std::size_t>(t)]);
}

bool TeamsDialog::canClose() {
    for (const TeamId t : league_.teams()) {
        result_.team1[static_cast<std::size_t>(t)] = isChecked(Group1 + t);
        result_.team2[static_cast<std::size_t>(t)] = isChecked(Group2 + t);
    }
    return true;
}

} // namespace varno::ui
