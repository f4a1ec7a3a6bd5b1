// SPDX-License-Identifier: MIT
// The yardstick with VARNOW's text: a plain Qt main window holding the same menus, the
// nine captioned command buttons, a status line and the title text, shown at once and
// ended when it is closed, with nothing of VARNOW's windows or start linked in.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <string>

#include "core/user_port.h"
#include "shell/commands.h"
#include "shell/menu_model.h"
#include "shell/string_table.h"

namespace {

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

int main(int argc, char** argv) {
    using namespace varno;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromLatin1(MainCaption));
    const shell::MenuModel menus;
    for (const shell::Menu& menu : menus.menus()) {
        QMenu* qmenu = window.menuBar()->addMenu(latin1(menu.title));
        for (const shell::MenuItem& item : menu.items)
            if (item.separator())
                qmenu->addSeparator();
            else
                qmenu->addAction(latin1(item.text))->setEnabled(item.enabled);
    }
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setBold(true);
    titleFont.setItalic(true);
    titleFont.setUnderline(true);
    titleFont.setPixelSize(28);
    auto* title = new QLabel(QString::fromLatin1(MainCaption));
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    for (const shell::CommandButton& button : shell::commandButtons())
        column->addWidget(new QPushButton(latin1(shell::loadString(button.captionString))));
    window.setCentralWidget(client);
    window.statusBar()->showMessage(QStringLiteral("Week 1"));
    window.resize(512, 440);
    window.show();
    return QApplication::exec();
}
