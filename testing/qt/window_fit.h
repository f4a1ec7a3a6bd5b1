// SPDX-License-Identifier: MIT
#pragma once
// The fit tests' check: a window or dialog shown as the program shows it lies whole on a
// small screen's free area, frame and title bar included.
#include <QString>

class QWidget;

namespace varno::testing {

// The offscreen platform draws a frame of 2 pixels but no title bar; a desktop's title
// bar takes about this many (logical) pixels more above the window.
inline constexpr int TitleBarAllowance = 30;

// Why a fit test has nothing to prove on the primary screen (one larger than 800 x 600 in
// either direction); empty on the small screens the fit is proven on.
QString screenTooLargeForFit();

// Shows it (a ui::Dialog as it starts, anything else as shown), checks as test
// expectations that its frame, with a title bar above, lies on the screen's free area,
// and closes it.
void expectFits(QWidget& widget, const char* what);
// The check alone, for a window something else has shown (and will close).
void expectFrameFits(QWidget& widget, const char* what);

} // namespace varno::testing
