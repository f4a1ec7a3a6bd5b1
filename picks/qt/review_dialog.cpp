// SPDX-License-Identifier: MIT
#include "picks/qt/review_dialog.h"

#include "picks/companion_texts.h"

namespace varno::picks {

namespace {
// Shows ReviewTexts as a headline, a row for each game and the tiebreaker, all laid out in the
// constructor. command ends the dialog with the id of Print or Revise, so the caller of run() can
// act on it, and leaves other ids to Dialog.
constexpr int VisHead = 103, HomeHead = 104;
constexpr int FirstRow = 30, RowHeight = 9;
} // namespace

ReviewDialog::ReviewDialog(QWidget* parent, const ReviewTexts& texts, int games)
    : Dialog(parent, CompanionCaption) {
    using namespace rev_dlg;
    addStatic(Headline, texts.headline, ui::Align::Center);
    addStatic(VisHead, "Vis");
    addStatic(HomeHead, "Home");
    place(Headline, 4, 6, 172, 10);
    place(VisHead, 30, FirstRow - 10, 30, 8);
    place(HomeHead, 70, FirstRow - 10, 30, 8);
    // Games count from 1 and the text arrays from 0. Rows beyond games keep their place but get no
    // number.
    for (int game = 1; game <= texts.rows; ++game) {
        const auto s = std::size_t(game - 1);
        const int y = FirstRow + (game - 1) * RowHeight;
        addStatic(gameLabel(game), game <= games ? std::to_string(game) + "." : "",
                  ui::Align::Right);
        addStatic(visitorText(game), texts.visitors[s]);
        addStatic(homeText(game), texts.homes[s]);
        place(gameLabel(game), 8, y, 14, 8);
        place(visitorText(game), 30, y, 30, 8);
        place(homeText(game), 70, y, 30, 8);
    }
    // With 16 rows this is 30 + 144 + 2 = 176, and the dialog is 192 high.
    const int below = FirstRow + texts.rows * RowHeight + 2;
    addStatic(Tiebreaker, texts.tiebreaker);
    place(Tiebreaker, 30, below, 100, 10);
    addButton(Print, "Print");
    addButton(Revise, "Revise");
    addButton(Ok, "OK", true);
    place(Print, 124, FirstRow, 48, 14);
    place(Revise, 124, FirstRow + 20, 48, 14);
    place(Ok, 124, FirstRow + 40, 48, 14);
    setSizeDlu(180, below + 16);
}

void ReviewDialog::setupDialog() {
    centerOnScreen();
    focus(rev_dlg::Ok);
}

void ReviewDialog::command(int id) {
    if (id == rev_dlg::Print || id == rev_dlg::Revise)
        end(id);
    else
        Dialog::command(id);
}

} // namespace varno::picks
