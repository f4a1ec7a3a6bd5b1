// SPDX-License-Identifier: MIT
#pragma once
// "CFGPS_DLG": chooses how the point spread decides the credited team.
#include "ui/dialog.h"

namespace varno {
class UserPort;
}

namespace varno::shell {

class MainProgram;

class SpreadMethodDialog : public ui::Dialog {
    Q_OBJECT
public:
    SpreadMethodDialog(QWidget* parent, MainProgram& program, UserPort& port);

protected:
    void setupDialog() override;
    void command(int id) override;

private:
    MainProgram& program_;
    UserPort& port_;
};

} // namespace varno::shell
