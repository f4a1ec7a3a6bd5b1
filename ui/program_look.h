// SPDX-License-Identifier: MIT
#pragma once
// How the program's windows look beyond the platform's style, set once for the whole
// program before its first window.
//
// - Menu bars stay in their windows. A menu bar placed elsewhere by the desktop would
//   tear the right-aligned menus off their bar, and asking the desktop whether it offers
//   one waits on the session bus at the first menu bar.
// - The menu bar's overflow arrow is drawn here. Qt's arrow is a picture file, and reading
//   the first picture file loads and asks every image-format plugin installed.
// - A greyed menu item is highlighted like the others, so that the status bar explains it
//   too.
// - The button with the focus wears a ring in the selection colour: the platform's faint
//   outline is easily missed, and Enter presses that button.
#include <QProxyStyle>

namespace varno::ui {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The focus ring's width in pixels and its distance from the button's edge.
inline constexpr int FocusRingWidth = 2;
inline constexpr int FocusRingInset = 3;

// Installs the style and keeps menu bars in their windows.
void applyProgramLook();

} // namespace varno::ui
