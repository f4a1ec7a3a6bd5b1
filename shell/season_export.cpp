// SPDX-License-Identifier: MIT
#include "shell/season_export.h"

#include <cctype>

#include "core/save_target.h"
#include "core/season_csv.h"
#include "core/windows_1252.h"

namespace varno::shell {

namespace {

// Whatever the file dialog let through, the pool's own files never get a table.
bool isPoolFile(const Pool& pool, const std::string& path) {
    // Both sides go through canonicalPath, so the raw spellings are not what is compared.
    const std::string chosen = canonicalPath(path);
    return chosen == canonicalPath(pool.SchedulePath) ||
           chosen == canonicalPath(pool.PlayersFilePath);
}

} // namespace

FileDialog exportSeasonFileDialog(const Pool& pool) {
    FileDialog dialog;
    dialog.title = ExportFileTitle;
    dialog.kind = FileDialog::Kind::Save;
    dialog.filters = seasonFileFilters();
    dialog.defaultExtension = "csv";
    // The pool's year as the status bar shows it (the season's, or as the settings spell
    // it in a 1995 pool), without what a file name should not hold.
    std::string year;
    for (const char c : poolYearText(pool)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            year += c;
    }
    dialog.initialName = "SEASON" + year + ".CSV";
    dialog.pathMustExist = true;
    dialog.confirmOverwrite = true;
    dialog.refusedNames = {ScheduleFileName, baseNameOf(pool.PlayersFilePath)};
    return dialog;
}

std::string exportFailedText(const std::string& path, const std::string& reason) {
    return pathText(path) + " could not be saved" + (reason.empty() ? "" : " (" + reason + ")") +
           ".";
}

bool exportSeason(const Pool& pool, UserPort& port) {
    const std::optional<std::string> chosen = port.chooseFile(exportSeasonFileDialog(pool));
    if (!chosen)
        return false;
    if (isPoolFile(pool, *chosen)) {
        port.beep();
        return false;
    }
    std::string whyNot;
    if (saveSeasonCsv(pool.schedule, *chosen, whyNot))
        return true;
    port.say(exportFailedText(*chosen, whyNot), MessageIcon::Stop, MessageButtons::Ok, true);
    return false;
}

} // namespace varno::shell
