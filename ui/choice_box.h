// SPDX-License-Identifier: MIT
#pragma once
// A small dialog of centred text lines and a row of push buttons, each ending the
// dialog with its id; any other way of closing it gives 2.
#include "core/user_port.h"
#include "ui/dialog.h"

namespace varno::ui {

class ChoiceBox : public Dialog {
    Q_OBJECT
public:
    explicit ChoiceBox(const ChoiceDialog& request, QWidget* parent = nullptr);

protected:
    void command(int id) override;

private:
    std::vector<int> buttonIds_;
};

} // namespace varno::ui
