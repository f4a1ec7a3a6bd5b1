// SPDX-License-Identifier: MIT
#pragma once
// Everything that waits for a person goes through this one interface: message boxes
// and their beep, the file-open and colour dialogs, small choice dialogs, help and print
// jobs. The program passes the Qt implementation; tests pass a scripted double.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/colors.h"
#include "core/league.h"

namespace varno {

namespace print {
class Printout;
}

inline constexpr const char* MainCaption = "VARNO for Windows";
// The players' picks program titles its boxes so.
inline constexpr const char* CompanionCaption = "VARNO PICKS";

enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Button ids as dialogs return them.
enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Message {
    std::string text;
    std::string caption = MainCaption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultButton = Answer::Ok; // for Yes/No kinds: Yes unless a caller says No
    bool operator==(const Message&) const = default;
};

// A small dialog of centred text lines and push buttons, each ending the dialog with its
// id; closing it any other way gives 2 (Cancel).
struct ChoiceDialog {
    std::string name; // resource name, e.g. "PLAYERS_Q"
    std::string caption;
    std::vector<std::string> lines;
    std::vector<std::pair<int, std::string>> buttons; // id, caption
};

struct FileFilter {
    std::string description; // "VARNO files (*.dtw)"
    std::string pattern;     // "*.dtw"
};

struct FileDialog {
    enum class Kind { Open, Save };
    std::string title;
    Kind kind = Kind::Open;
    std::vector<FileFilter> filters;
    std::string defaultExtension; // without dot
    std::string initialName;
    std::string initialDirectory;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool confirmOverwrite = false;
    // File names (without directory, compared without regard to case) that are refused:
    // the default beep sounds and the dialog counts as cancelled.
    std::vector<std::string> refusedNames;
};

enum class HelpFile { Main, Companion }; // VARNO30 help, VARTIP help

// "GN_DIALOG": the week prompt. The dialog itself refuses numbers outside 1..lastWeek.
struct WeekRequest {
    std::string prompt;      // at most 50 characters, "%d" already filled in
    std::string initialText; // the CurrentWeek in decimal
    int lastWeek = 17;       // the pool's league's last offered week
};

// "TEXT_DIALOG": a one-line, upper-case text prompt.
struct TextRequest {
    std::string caption;
    std::string prompt;
    std::string initialText;
    int size = 0;            // room for the result including its terminator: at most size - 1 chars
    bool digitsOnly = false; // a number box: only the digits 0-9 can be typed
};

// "TEAMS_DLG": one selected flag per team (index = TeamId, the teams of the league the
// prompt was asked for) in each group.
struct TeamsChoice {
    std::array<bool, MaxTeamId + 1> team1{};
    std::array<bool, MaxTeamId + 1> team2{};
};

class UserPort {
public:
    virtual ~UserPort() = default;

    // The standard beep that precedes most messages.
    virtual void beep() = 0;
    // A modal message box; returns the button pressed (Ok for an Ok-only box).
    virtual Answer message(const Message& message) = 0;
    // Returns the id of the button pressed, 2 when closed otherwise.
    virtual int choose(const ChoiceDialog& dialog) = 0;
    // The chosen path, or nothing when cancelled (or refused).
    virtual std::optional<std::string> chooseFile(const FileDialog& dialog) = 0;
    // The colour chooser; nothing when cancelled.
    virtual std::optional<Rgb> chooseColor(const std::string& title, Rgb initial) = 0;
    // Shows topic n of a help file and makes it the contents topic; false when the
    // help file cannot be shown (the caller says "Help not found!").
    virtual bool showHelp(HelpFile file, int topic) = 0;
    virtual void closeHelp() = 0;
    // Runs a print job: the print dialog, then the pages with a progress box. False
    // when cancelled or failed (failures are reported to the user by the job itself).
    virtual bool print(print::Printout& printout) = 0;
    // The small modal dialogs shared by many commands. Nothing means Cancel.
    virtual std::optional<std::string> askWeek(const WeekRequest& request) = 0;
    virtual std::optional<std::string> askText(const TextRequest& request) = 0;
    // Two teams of the league, one from each group.
    virtual std::optional<TeamsChoice> askTeams(const League& league) = 0;

    // Shorthand for the common case: beep (when asked), then the box.
    Answer say(const std::string& text, MessageIcon icon,
               MessageButtons buttons = MessageButtons::Ok, bool beepFirst = false,
               Answer defaultButton = Answer::Ok);
};

} // namespace varno
