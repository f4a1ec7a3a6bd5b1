// SPDX-License-Identifier: MIT
#include "shell/new_pool.h"

#include <algorithm>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/byte_device.h"
#include "core/format_text.h"
#include "core/open_data_games.h"
#include "core/players_file.h"
#include "core/schedule_csv.h"
#include "core/season_question.h"
#include "core/week_prompt.h"
#include "core/windows_1252.h"

namespace varno::shell {
namespace {

// A message names so many refused lines at most; the rest are counted.
constexpr std::size_t ProblemsTold = 8;

// The league comes separately because a ShippedSeason holds only its table entry and raw bytes.
// The temporary std::string gives %s a terminated text that lives until formatText returns.
std::string seasonLine(const ShippedSeason& season, const League& league) {
    return formatText("%d: %s, %d teams, %d weeks.", season.entry.year,
                      std::string(league.name).c_str(), league.teamCount(), league.weeksOffered);
}

// The year is a parameter because a season CSV may name none. The league is dereferenced before
// accepted() is asked, so a read passed here must carry one; scheduleOfSeasonFile turns refused
// reads away first.
std::optional<PoolSchedule> scheduleOf(const SeasonCsvRead& read, int year) {
    PoolSchedule schedule(*read.season.league);
    if (!read.accepted() || !scheduleFromSeason(read.season, year, schedule))
        return std::nullopt;
    return schedule;
}

// The device gets its own copy of the bytes, so each reader starts afresh and the shipped season
// stays as it was.
MemoryDevice deviceOf(const ShippedSeason& season) {
    return MemoryDevice(std::vector<std::uint8_t>(season.bytes.begin(), season.bytes.end()));
}

std::optional<PoolSchedule> scheduleOfShipped(const ShippedSeason& season) {
    MemoryDevice file = deviceOf(season);
    PoolSchedule schedule;
    if (!readSchedule(schedule, file))
        return std::nullopt;
    return schedule;
}

// The result points into `shipped` and is valid only as long as that vector is. An answer that is
// no carried year, such as SeasonCancelled (2), gives nullptr, which makeNewPool relies on.
const ShippedSeason* findIn(const ShippedSeasons& shipped, int year) {
    for (const ShippedSeason& season : shipped)
        if (season.entry.year == year)
            return &season;
    return nullptr;
}

// A year typed into the text prompt, asked again until the answer is one; nothing when
// cancelled. An empty box or a number of fewer than four digits would make a pool of the
// season 0 or 25, which no sheet or file could name.
std::optional<int> askYear(UserPort& port, const std::string& prompt, int initial) {
    TextRequest request;
    request.caption = MainCaption;
    request.prompt = prompt;
    request.initialText = std::to_string(initial);
    request.size = 5;
    request.digitsOnly = true;
    while (true) {
        const std::optional<std::string> typed = port.askText(request);
        if (!typed)
            return std::nullopt;
        const std::optional<unsigned> year = readUnsigned(*typed);
        // The value is tested, not the length of the text: 25 is asked again, 1000 and 9999 both
        // pass.
        if (year && *year >= 1000 && *year <= 9999)
            return int(*year);
        port.say(NotAYearText, MessageIcon::Exclamation, MessageButtons::Ok, true);
        // The refused text goes back into the box, so the user can correct it instead of starting
        // again from the proposed year.
        request.initialText = *typed;
    }
}

// With 11 problems the message lists the first 8 and ends with "(and 3 more)"; with exactly 8
// there is no closing count.
void tellProblems(UserPort& port, const std::string& path,
                  const std::vector<CsvProblem>& problems) {
    std::string text = pathText(path) + SeasonRefusedText;
    for (std::size_t i = 0; i < problems.size() && i < ProblemsTold; ++i)
        text += "\n" + problems[i].text();
    if (problems.size() > ProblemsTold)
        text += formatText("\n(and %d more)", int(problems.size() - ProblemsTold));
    port.say(text, MessageIcon::Stop, MessageButtons::Ok, true);
}

// Writes the schedule (the shipped bytes as they are, when there are any), then the
// players file of its league; true when both are written.
bool writeNewPool(Pool& pool, UserPort& port, const NewPoolPlace& place, PoolSchedule schedule,
                  const std::string* shippedFile) {
    std::string whyNot;
    // Shipped bytes are written unchanged rather than saved again from the parsed schedule, so the
    // file matches what the program carries. A season from a file has no such bytes and is saved
    // from `schedule`.
    const bool scheduleWritten =
        shippedFile
            ? saveFileAtomically(
                  place.schedulePath,
                  std::vector<std::uint8_t>(shippedFile->begin(), shippedFile->end()), whyNot)
            : SaveScheduleFile(schedule, place.schedulePath, whyNot);
    if (!scheduleWritten) {
        port.say(pathText(place.schedulePath) + NotCreatedText, MessageIcon::Stop,
                 MessageButtons::Ok, true);
        return false;
    }
    // CreatePlayersFile receives nothing but the pool, so the schedule, which brings the league,
    // and the path must be in place before it runs. A caller that gets Failed may therefore find
    // the pool already changed.
    pool.schedule = std::move(schedule);
    pool.PlayersFilePath = place.playersPath;
    if (!CreatePlayersFile(pool)) {
        port.say(pathText(place.playersPath) + NotCreatedText, MessageIcon::Stop,
                 MessageButtons::Ok, true);
        return false;
    }
    // The new list has just been written, so no later save point needs to write it again.
    pool.PlayersDirty = false;
    // The shipped 1995 season has always come with its year in a new settings file;
    // the seasons of the NFL league keep theirs in the schedule.
    std::error_code error;
    // A null `settings` skips this step, as when File › New makes a pool in another folder. An
    // existing settings file is left alone, and the error_code form of exists reports a failed
    // check as false instead of throwing.
    if (place.settings && !pool.schedule.league().files.seasonAndKickoffs &&
        !std::filesystem::exists(place.settings->path(), error))
        place.settings->writeText("year", "year", std::to_string(pool.schedule.season()));
    return true;
}

} // namespace

// Searches the fixed table, not the seasons whose bytes were loaded, so a hit does not mean that
// makeNewPool was given that season. The entry lives for the whole run.
const ShippedSeasonEntry* findShippedSeason(int year) {
    for (const ShippedSeasonEntry& entry : ShippedSeasonTable)
        if (entry.year == year)
            return &entry;
    return nullptr;
}

// Lines and buttons are added side by side in the same order: this pool, the shipped seasons, a
// file. The button ids share one range of int, where years such as 1995 stay clear of the small
// fixed answers 2, 3 and 4.
ChoiceDialog seasonQuestion(const ShippedSeasons& shipped, const std::string& situation,
                            bool offerThisPool) {
    ChoiceDialog dialog;
    dialog.name = SeasonQuestionName;
    dialog.caption = MainCaption;
    dialog.lines = {situation, WhichSeasonText};
    if (offerThisPool) {
        dialog.lines.emplace_back(ThisPoolLine);
        dialog.buttons.emplace_back(SeasonOfThisPool, "&This pool's schedule");
    }
    for (const ShippedSeason& season : shipped) {
        // Its signature names the league; nothing more of it is read until it is chosen.
        MemoryDevice file = deviceOf(season);
        const League* league = leagueOfScheduleFile(file);
        // An unrecognised signature falls back to the 1995 league for this descriptive line only;
        // the season is read in full by scheduleOfShipped once it is chosen.
        dialog.lines.push_back(seasonLine(season, league ? *league : league1995()));
        dialog.buttons.emplace_back(season.entry.year, season.entry.caption);
    }
    dialog.lines.emplace_back(FromFileLine);
    dialog.buttons.emplace_back(SeasonFromFile, "From a season &file...");
    dialog.buttons.emplace_back(SeasonCancelled, "Cancel");
    return dialog;
}

FileDialog seasonFileDialog() {
    FileDialog dialog;
    dialog.title = SeasonFileDialogTitle;
    dialog.kind = FileDialog::Kind::Open;
    dialog.filters = {{"Season files (*.csv)", "*.csv"}, {"All files (*.*)", "*.*"}};
    dialog.defaultExtension = "csv";
    dialog.fileMustExist = true;
    return dialog;
}

// The content, not the file name, decides which of two readers takes the file: the open data's
// games file or VARNO's own CSV. Either way the path ends in scheduleOf, and nothing is written
// here; makeNewPool saves the result.
std::optional<PoolSchedule> scheduleOfSeasonFile(const std::string& path, UserPort& port) {
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) {
        port.say(pathText(path) + " cannot be read: " +
                     unreadableFileReason(path).value_or("No such file") + ".",
                 MessageIcon::Stop, MessageButtons::Ok, true);
        return std::nullopt;
    }
    const std::string csv(bytes->begin(), bytes->end());
    if (isOpenDataGames(csv)) {
        // One open data file can hold several seasons, so they are listed first and the chosen
        // year then tells readOpenDataSeason which games to take.
        const std::vector<int> seasons = openDataSeasons(csv);
        if (seasons.empty()) {
            port.say(pathText(path) + NoSeasonInFileText, MessageIcon::Stop, MessageButtons::Ok,
                     true);
            return std::nullopt;
        }
        const std::optional<int> chosen = chooseSeasonOfFile(port, seasons, MainCaption);
        if (!chosen)
            return std::nullopt;
        const int year = *chosen;
        const SeasonCsvRead read = readOpenDataSeason(csv, year);
        if (!read.accepted()) {
            tellProblems(port, path, read.problems);
            return std::nullopt;
        }
        return scheduleOf(read, year);
    }
    const SeasonCsvRead read = readSeasonCsv(csv);
    if (!read.accepted()) {
        tellProblems(port, path, read.problems);
        return std::nullopt;
    }
    const League& league = *read.season.league;
    // A year of 0 means that the file names none. A CSV naming 2024 keeps 2024; without a year the
    // league's default is used, either as it is or as the proposal in the question below.
    int year = read.season.year ? read.season.year : league.defaultSeason;
    // A season of VARNO's own CSV that names no year is asked for one; a 1995 season has
    // no other.
    if (league.files.seasonAndKickoffs && !read.season.year) {
        const std::optional<int> typed =
            askYear(port, "Which season's games does the file hold (year)?", year);
        if (!typed)
            return std::nullopt;
        year = *typed;
    }
    return scheduleOf(read, year);
}

// Turns an answer into a schedule first and writes files last, so cancelling leaves the disk
// untouched. A given `year` takes the place of the dialog's answer and then follows the same path:
// 2025 is looked up in `shipped`, its bytes are parsed, and writeNewPool saves them.
NewPool makeNewPool(Pool& pool, UserPort& port, const ShippedSeasons& shipped,
                    const NewPoolPlace& place, const std::string& situation,
                    std::optional<int> year, bool offerThisPool) {
    for (;;) {
        const int answer =
            year ? *year : port.choose(seasonQuestion(shipped, situation, offerThisPool));
        // Nothing is made in this case: the caller goes on with its own pool and schedule and
        // creates just the players file.
        if (offerThisPool && answer == SeasonOfThisPool)
            return NewPool::ThisPool;
        if (answer == SeasonFromFile) {
            const std::optional<std::string> path = port.chooseFile(seasonFileDialog());
            std::optional<PoolSchedule> schedule =
                path ? scheduleOfSeasonFile(*path, port) : std::nullopt;
            // Back to the question: the user may choose another file or season.
            if (!schedule)
                continue;
            return writeNewPool(pool, port, place, std::move(*schedule), nullptr) ? NewPool::Made
                                                                                  : NewPool::Failed;
        }
        const ShippedSeason* season = findIn(shipped, answer);
        // The fixed answers have been dealt with above, so a missing season means one of two
        // things: a preset year the program does not carry, which must be told, or a question that
        // was cancelled, which ends quietly.
        if (!season && year) {
            port.say(formatText("The program carries no season %d.", *year), MessageIcon::Stop,
                     MessageButtons::Ok, true);
            return NewPool::Failed;
        }
        if (!season)
            return NewPool::Cancelled;
        // Parsing comes before writing, so bytes that cannot be read never reach the pool folder.
        std::optional<PoolSchedule> schedule = scheduleOfShipped(*season);
        if (!schedule) {
            port.say(formatText("The shipped season %d cannot be read.", answer), MessageIcon::Stop,
                     MessageButtons::Ok, true);
            return NewPool::Failed;
        }
        // The two forms of the season part here: the parsed schedule goes into `pool`, the bytes
        // into the file. The pointer to the bytes stays good because `shipped` outlives the call.
        return writeNewPool(pool, port, place, std::move(*schedule), &season->bytes)
                   ? NewPool::Made
                   : NewPool::Failed;
    }
}

} // namespace varno::shell
