// SPDX-License-Identifier: MIT
#pragma once
// The picks program's main window, "VARNO PICKS": five stacked buttons, the File and Help
// menus, and the two dialogs of its own. What the commands do is picks::Companion.
#include <memory>

#include "core/user_port.h"
#include "picks/companion.h"
#include "ui/window.h"

namespace varno::ui {
class PrintService;
}

namespace varno::picks {

class CompanionWindow : public ui::Window, private CompanionDialogs {
    Q_OBJECT
public:
    // `folder`: where picks files are looked for and saved (the working directory).
    CompanionWindow(const CompanionSchedule& schedule, UserPort& port, std::string folder = ".");
    ~CompanionWindow() override;

    Companion& companion() { return companion_; }
    ui::PrintService& printing() { return *printing_; }

protected:
    void command(int id) override;
    bool canClose() override;

private:
    bool editPicks(const CompanionWeek& week, std::optional<PicksFileRecord>& picks) override;
    int review(const ReviewTexts& texts) override;
    void showState();

    UserPort& port_;
    Companion companion_;
    std::unique_ptr<ui::PrintService> printing_;
};

} // namespace varno::picks
