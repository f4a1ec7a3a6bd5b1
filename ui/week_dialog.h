// SPDX-License-Identifier: MIT
#pragma once
// "GN_DIALOG": asks for a week with a two-digit edit and up/down arrows.
#include "core/colors.h"
#include "core/user_port.h"
#include "dialogs/dialog_ids.h"
#include "ui/dialog.h"

namespace varno {

inline constexpr const char* WeekDialogCaption = "VARNO/Win SelectWeek";
// The arrows repeat faster here than in the dialogs that move between weeks.
inline constexpr int WeekRepeatMs = 180;

namespace week_dialog {
inline constexpr int Prompt = 100;
inline constexpr int Week = 101;
inline constexpr int Up = dialog_ids::WeekUp;
inline constexpr int Down = dialog_ids::WeekDown;
inline constexpr int MaxDigits = 2;
} // namespace week_dialog

} // namespace varno

namespace varno::ui {

class WeekDialog : public Dialog {
    Q_OBJECT
public:
    WeekDialog(UserPort& port, const WeekRequest& request, const ProgramColors& colors,
               QWidget* parent = nullptr);

    // The edit text after OK (at most two characters).
    const std::string& result() const { return result_; }

protected:
    void setupDialog() override;
    void command(int id) override;
    bool canClose() override;

private:
    UserPort& port_;
    WeekRequest request_;
    std::string result_;
};

} // namespace varno::ui
