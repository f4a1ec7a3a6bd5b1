// SPDX-License-Identifier: MIT
#pragma once
// "COLOR_DLG": three sample panes with two colour buttons each, drawn from working copies
// that reach the program only on OK.
#include "shell/color_settings.h"
#include "ui/dialog.h"

namespace varno {
class UserPort;
}

namespace varno::shell {

class MainProgram;

class ColorDialog : public ui::Dialog {
    Q_OBJECT
public:
    ColorDialog(QWidget* parent, MainProgram& program, UserPort& port);
    const ColorDialogModel& model() const { return model_; }

protected:
    void setupDialog() override;
    void command(int id) override;

private:
    void paintSamples();

    MainProgram& program_;
    UserPort& port_;
    ColorDialogModel model_;
};

} // namespace varno::shell
