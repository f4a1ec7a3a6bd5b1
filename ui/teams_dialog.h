// SPDX-License-Identifier: MIT
#pragma once
// "TEAMS_DLG": two groups of one radio button per team of the pool's league (30 in 1995,
// the NFL's 32; never TIE); a team chosen in the first group cannot be chosen in the
// second.
#include "core/colors.h"
#include "core/user_port.h"
#include "ui/dialog.h"

namespace varno {

inline constexpr const char* TeamsDialogCaption = "COMMON OPPONENTS - Select Teams";

// Group boxes, and button = group + TeamId: 101..130 and 201..230 in 1995; in the NFL
// 101..130, 132, 133 and 201..230, 232, 233 (31 is TIE's number, no button).
// The buttons run in team number order, TeamsPerRow to a row.
namespace teams_dialog {
inline constexpr int Group1 = 100;
inline constexpr int Group2 = 200;
inline constexpr int TeamsPerRow = 7;
} // namespace teams_dialog

} // namespace varno

namespace varno::ui {

class TeamsDialog : public Dialog {
    Q_OBJECT
public:
    TeamsDialog(const League& league, const ProgramColors& colors, QWidget* parent = nullptr);

    // Every button's selected state, read on OK.
    const TeamsChoice& result() const { return result_; }

protected:
    void setupDialog() override;
    void notify(int id, Notify code) override;
    bool canClose() override;

private:
    const League& league_;
    TeamsChoice result_;
};

} // namespace varno::ui
