// SPDX-License-Identifier: MIT
#pragma once
// IMPORT_DLG: what a season file would change in the schedule, with OK, Cancel and Help;
// or, for a file that cannot be imported, every line it refuses, with OK alone.
#include "core/colors.h"
#include "entry/season_import_session.h"
#include "ui/dialog.h"

namespace varno::entry {

class SeasonImportDialog : public ui::Dialog {
    Q_OBJECT
public:
    SeasonImportDialog(QWidget* parent, SeasonImportSession& session, const ProgramColors& colors);

protected:
    void setupDialog() override;
    void command(int id) override;

private:
    SeasonImportSession& session_;
};

// File > Import Season...: the file dialog, then IMPORT_DLG for the chosen file. Returns
// the id the dialog ended with; 2 when no file was chosen. The caller saves the schedule
// when it is dirty.
int runSeasonImport(QWidget* parent, Pool& pool, UserPort& port);

} // namespace varno::entry
