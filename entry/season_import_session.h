// SPDX-License-Identifier: MIT
#pragma once
// File > Import Season... apart from its dialog: the season file chosen and read, then
// either every line it refuses or what OK changes in the pool's schedule, week by week.
// The file is VARNO's season table or the open NFL data's games file, told apart by its
// header; of the open data's seasons the user chooses one when it holds several.
// OK changes the schedule all at once and marks it dirty (the command's after-steps save
// it); a refused file, Cancel or a closed dialog change nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool.h"
#include "core/schedule_csv.h"
#include "core/season_import.h"
#include "core/user_port.h"
#include "dialogs/dialog_ids.h"

namespace varno::entry {

// IMPORT_DLG
namespace import_ids {
inline constexpr int Heading = 101;
inline constexpr int FileName = 102;
inline constexpr int Lines = 103;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
} // namespace import_ids

inline constexpr const char* ImportCaption = "VARNO: IMPORT SEASON";
inline constexpr const char* ImportFileTitle = "Import Season";
inline constexpr int ImportHelpTopic = 203;
inline constexpr const char* ImportRefusedHeading =
    "This file cannot be imported, and nothing has been changed. Correct these lines, then "
    "import the file again:";
inline constexpr const char* ImportPreviewHeading =
    "Click OK to make these changes to the schedule, or Cancel to leave it as it is:";
inline constexpr const char* ImportNoChangeHeading =
    "The schedule already holds everything this file says. Nothing will change.";

// Between a game's old and new value in the preview. The texts are Windows-1252, which
// has no arrow character; "->" reads as one in every font.
inline constexpr const char* ChangeArrow = " -> ";

// Open, "Season files (*.csv)" or all files, an existing file.
FileDialog importSeasonFileDialog();

// The preview: what the file holds, then a line for each week it holds (with a caution
// under a week whose games change where players have picked, and a line for each result
// and spread it changes, with the old and the new value), then the weeks it leaves alone.
std::vector<std::string> previewLines(const SeasonCsv& season, const SeasonChanges& changes);

class SeasonImportSession {
public:
    SeasonImportSession(Pool& pool, UserPort& port);

    // The file dialog, then the read of the chosen file; false when it or the choice
    // of a season was cancelled.
    bool chooseFile();
    bool read(const std::string& path);

    const std::string& path() const { return path_; }
    bool refused() const { return !read_.accepted(); }
    const std::string& heading() const { return heading_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // OK: the file's changes go into the schedule, when it was accepted.
    void confirm();
    // Help: false when the topic could not be shown (the user was told).
    bool help();

private:
    Pool& pool_;
    UserPort& port_;
    std::string path_;
    SeasonCsvRead read_;
    std::string heading_;
    std::vector<std::string> lines_;
};

} // namespace varno::entry
