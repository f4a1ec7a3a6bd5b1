// SPDX-License-Identifier: MIT
#include "entry/qt/season_import_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "core/windows_1252.h"
#include "ui/colors.h"

namespace varno::entry {

SeasonImportDialog::SeasonImportDialog(QWidget* parent, SeasonImportSession& session,
                                       const ProgramColors& colors)
    : ui::Dialog(parent, ImportCaption), session_(session) {
    addStatic(import_ids::Heading, "")->setWordWrap(true);
    place(import_ids::Heading, 8, 6, 304, 18);
    addStatic(import_ids::FileName, "");
    place(import_ids::FileName, 8, 26, 304, 9);
    // A refused header's line names both headers: lines wrap rather than run out of sight,
    // drawn by Qt's own delegate as they hold no tabs.
    QListWidget* lines = addList(import_ids::Lines);
    lines->setItemDelegate(new QStyledItemDelegate(lines));
    lines->setUniformItemSizes(false);
    lines->setWordWrap(true);
    lines->setResizeMode(QListView::Adjust);
    // Wrapped lines differ in height: scrolling by pixels reaches the last one whole, where
    // scrolling by items can stop with it cut off below the list.
    lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    place(import_ids::Lines, 8, 38, 304, 144);
    addButton(import_ids::Ok, "&OK", true);
    place(import_ids::Ok, 144, 188, 52, 14);
    addButton(import_ids::Cancel, "&Cancel");
    place(import_ids::Cancel, 202, 188, 52, 14);
    addButton(import_ids::Help, "&Help");
    place(import_ids::Help, 260, 188, 52, 14);
    setSizeDlu(320, 208);
    ui::applyDialogColors(this, colors);
}

void SeasonImportDialog::setupDialog() {
    centerOnScreen();
    setText(import_ids::Heading, session_.heading());
    setText(import_ids::FileName, "File: " + pathText(session_.path()));
    for (const std::string& line : session_.lines())
        addItem(import_ids::Lines, line);
    // A refused file leaves nothing to decide: OK alone closes the list, in the place of
    // the last button.
    if (session_.refused()) {
        show(import_ids::Cancel, false);
        show(import_ids::Help, false);
        place(import_ids::Ok, 260, 188, 52, 14);
    }
    focus(import_ids::Ok);
}

void SeasonImportDialog::command(int id) {
    switch (id) {
    case import_ids::Ok:
        session_.confirm();
        end(import_ids::Ok);
        return;
    case import_ids::Cancel:
        end(import_ids::Cancel);
        return;
    case import_ids::Help:
        if (!session_.refused())
            session_.help();
        return;
    default:
        return;
    }
}

int runSeasonImport(QWidget* parent, Pool& pool, UserPort& port) {
    SeasonImportSession session(pool, port);
    if (!session.chooseFile())
        return import_ids::Cancel;
    SeasonImportDialog dialog(parent, session, pool.config.colors);
    return dialog.run();
}

} // namespace varno::entry
