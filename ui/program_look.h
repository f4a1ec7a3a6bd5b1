#pragma once
// How the program's windows look beyond the platform's style, set once for the whole
// program before its first window.
//
// - Menu bars stay in their windows. A menu bar placed elsewhere by the desktop would
//   tear the right-aligned menus off their bar, and asking the desktop whether it offers
//   one waits on the session bus at the first menu bar.
// - The menu bar's overflow arrow is drawn here. Qt's arrow is a picture file, and reading
//   the first picture file loads and asks every image-format plugin installed.
#include <QProxyStyle>

namespace varno::ui {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Installs the style and keeps menu bars in their windows.
void applyProgramLook();

} // namespace varno::ui
