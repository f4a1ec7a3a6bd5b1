// SPDX-License-Identifier: MIT
#pragma once
// A window's menu bar as one text, for the tests of the windows that build it from the
// Qt-free menu model.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "ui/text_codec.h"

namespace varno::standings {

// "title: item(id) - item(id) | ... | bar command", "-" for a separator.
inline std::string menuBarText(const QMenuBar& bar) {
    std::string text;
    for (QAction* top : bar.actions()) {
        if (!text.empty())
            text += " | ";
        text += ui::fromQString(top->text());
        if (!top->menu())
            continue;
        text += ":";
        for (QAction* item : top->menu()->actions())
            text += item->isSeparator() ? " -"
                                        : " " + ui::fromQString(item->text()) + "(" +
                                              std::to_string(item->data().toInt()) + ")";
    }
    return text;
}

} // namespace varno::standings
