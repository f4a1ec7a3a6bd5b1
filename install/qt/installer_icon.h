// SPDX-License-Identifier: MIT
#pragma once
// The product icon, compiled into the installer (it links nothing of the programs).
#include <QIcon>

class QLabel;

namespace varno::install {

QIcon installerIcon();
// The icon at `size` pixels in a label for a dialog.
QLabel* installerIconLabel(int size);

} // namespace varno::install
