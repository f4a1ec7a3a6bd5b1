// SPDX-License-Identifier: MIT
#pragma once
// "TEAMS_DLG": two groups of 30 team radio buttons; a team chosen in the first group
// cannot be chosen in the second.
#include "core/colors.h"
#include "core/user_port.h"
#include "ui/dialog.h"

namespace varno {

inline constexpr const char* TeamsDialogCaption = "COMMON OPPONENTS - Select Teams";

// Group boxes, and button = group + TeamId.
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
    explicit TeamsDialog(const ProgramColors& colors, QWidget* parent = nullptr);

    // Every button's selected state, read on OK.
    const TeamsChoice& result() const { return result_; }

protected:
    void setupDialog() override;
    void notify(int id, Notify code) override;
    bool canClose() override;

private:
    TeamsChoice result_;
};

} // namespace varno::ui
