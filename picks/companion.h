// SPDX-License-Identifier: MIT
#pragma once
// The picks program without its windows: the current week, the picks in memory and the
// saved flag, and what New, Open, Revise, Save, Review, Print and closing do with them.
// The two dialogs of its own are opened through CompanionDialogs; every question goes
// through the UserPort.
#include <optional>
#include <string>

#include "core/picks_file.h"
#include "core/user_port.h"
#include "picks/companion_schedule.h"
#include "picks/review.h"

namespace varno::picks {

class CompanionDialogs {
public:
    virtual ~CompanionDialogs() = default;
    // "PICKDLG" over the week's games and the picks in memory, which its OK checks
    // change; true when it ended with OK.
    virtual bool editPicks(const CompanionWeek& week, std::optional<PicksFileRecord>& picks) = 0;
    // "REVDLG": rev_dlg::Print, rev_dlg::Revise or rev_dlg::Ok.
    virtual int review(const ReviewTexts& texts) = 0;
};

class Companion {
public:
    // `schedule` is the season picked from (built in, or handed out: picks/season_file.h);
    // `folder` is where picks files are looked for and saved: the working directory.
    Companion(const CompanionSchedule& schedule, UserPort& port, CompanionDialogs& dialogs,
              std::string folder = ".");

    void newPicks();
    // Drops the picks in memory first.
    void open();
    // Open keeping the picks in memory when no file replaces them.
    void revise();
    void save();
    // The review dialog, then what its button asks for.
    void review();
    void print();
    // Closing: asks when unsaved picks are held; false keeps the program open.
    bool mayClose();

    int currentWeek() const { return currentWeek_; }
    // The current week's games from the season picked from.
    CompanionWeek week() const;
    const std::optional<PicksFileRecord>& picks() const { return picks_; }
    bool hasPicks() const { return picks_.has_value(); }
    bool saved() const { return saved_; }
    // "Sa&ve" and "&Review": enabled by the first picks dialog ended with OK.
    bool saveAndReviewEnabled() const { return saveAndReviewEnabled_; }

private:
    enum class Reading { Continue, End };
    bool chooseWeek();
    Reading readWeekFile();
    Reading readChosenFile();
    void editPicks();
    std::string pathInFolder(const std::string& name) const;
    // A file's record as the picks in memory; one of another league than the season's is
    // told and dropped. `name` is the file's name as the folder spells it.
    void takeRecord(const std::optional<PicksFileRecord>& record, const std::string& name);

    const CompanionSchedule& schedule_;
    UserPort& port_;
    CompanionDialogs& dialogs_;
    std::string folder_;
    int currentWeek_ = 1;
    std::optional<PicksFileRecord> picks_;
    bool saved_ = true;
    bool saveAndReviewEnabled_ = false;
};

} // namespace varno::picks
