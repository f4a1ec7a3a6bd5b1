// SPDX-License-Identifier: MIT
#pragma once
// "PICKDLG": the pool name, the week, the tiebreaker and a visitor/home pair of radio
// buttons per game; OK's checks are picks::checkPicks.
#include <optional>

#include "core/picks_file.h"
#include "core/user_port.h"
#include "picks/pick_entry.h"
#include "ui/dialog.h"

namespace varno::picks {

class PickDialog : public ui::Dialog {
    Q_OBJECT
public:
    // `picks` is the picks in memory: the dialog opens from them and OK's checks change
    // them.
    PickDialog(QWidget* parent, UserPort& port, const CompanionWeek& week,
               std::optional<PicksFileRecord>& picks);

    // What the boxes and buttons hold now.
    PickForm form() const;

    // The game numbers beside the buttons.
    static constexpr int gameLabel(int slot) { return 401 + slot; }
    static constexpr int AtLabel = 420;

protected:
    void setupDialog() override;
    bool canClose() override;

private:
    UserPort& port_;
    const CompanionWeek& week_;
    std::optional<PicksFileRecord>& picks_;
};

} // namespace varno::picks
