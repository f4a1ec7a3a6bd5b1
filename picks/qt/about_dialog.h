// SPDX-License-Identifier: MIT
#pragma once
// The picks program's About box: its icon, name and version.
#include "ui/dialog.h"

namespace varno::picks {

class AboutDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

protected:
    void setupDialog() override;
};

} // namespace varno::picks
