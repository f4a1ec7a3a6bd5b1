// SPDX-License-Identifier: MIT
#pragma once
// "REVDLG": the picks in memory, the picked team of each game in capitals; Print, Revise
// and OK each close it with their id.
#include "picks/review.h"
#include "ui/dialog.h"

namespace varno::picks {

class ReviewDialog : public ui::Dialog {
    Q_OBJECT
public:
    ReviewDialog(QWidget* parent, const ReviewTexts& texts, int games);

    static constexpr int gameLabel(int game) { return 400 + game; }

protected:
    void setupDialog() override;
    void command(int id) override;
};

} // namespace varno::picks
