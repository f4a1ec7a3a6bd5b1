#pragma once
// "GN_DIALOG": asks for a week with a two-digit edit and up/down arrows.
#include "core/colors.h"
#include "core/user_port.h"
#include "ui/dialog.h"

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
