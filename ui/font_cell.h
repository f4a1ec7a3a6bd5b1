// SPDX-License-Identifier: MIT
#pragma once
// Fitting a font to a cell height given in pixels, as a window sizes its title.
#include <QFont>

namespace varno::ui {

// The largest pixel size, at most cellHeight, at which the font's height (ascent plus
// descent) fits in cellHeight; 1 when none does.
int pixelSizeForCell(QFont font, int cellHeight);

} // namespace varno::ui
