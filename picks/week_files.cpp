#include "picks/week_files.h"

#include <charconv>

#include "core/folder_files.h"
#include "core/format_text.h"
#include "core/picks_file.h"
#include "core/text_case.h"
#include "picks/companion_texts.h"

namespace varno::picks {

namespace {

std::optional<int> weekNumber(std::string_view digits) {
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (value < 1 || value > 17)
        return std::nullopt;
    return value;
}

std::string_view lastPathPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

int chosenWeek(std::string_view typed, int previous) {
    // Only digits count: the box is a number box, so a sign or a space is no number.
    for (char c : typed)
        if (c < '0' || c > '9')
            return previous;
    return weekNumber(typed).value_or(previous);
}

int weekToOffer(int current) {
    return current < 1 || current > 17 ? 1 : current;
}

TextRequest weekQuestion(int current) {
    TextRequest request;
    request.caption = CompanionCaption;
    request.prompt = WeekQuestionText;
    request.initialText = std::to_string(weekToOffer(current));
    request.size = WeekQuestionDigits + 1;
    request.digitsOnly = true;
    return request;
}

std::string weekFilePattern(int week) {
    return formatText("?????W%02d.", week) + std::string(CompanionPicksExtension);
}

bool matchesWeekFile(std::string_view name, int week) {
    const std::string pattern = weekFilePattern(week);
    if (name.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (pattern[i] != '?' && upperCase1252(name[i]) != upperCase1252(pattern[i]))
            return false;
    return true;
}

std::vector<std::string> weekFilesIn(const std::string& folder, int week) {
    return fileNamesIn(folder,
                       [week](std::string_view name) { return matchesWeekFile(name, week); });
}

std::optional<int> weekOfFileName(std::string_view path) {
    const std::string_view name = lastPathPart(path);
    if (name.size() < 8)
        return std::nullopt;
    const std::string_view digits = name.substr(6, 2);
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    return weekNumber(digits);
}

FileDialog chooseWeekFileDialog(int week, const std::string& folder) {
    FileDialog dialog;
    dialog.title = ChooseFileTitle;
    dialog.kind = FileDialog::Kind::Open;
    dialog.filters = {{VarTipFilesFilter, VarTipFilesPattern}, {AllFilesFilter, AllFilesPattern}};
    dialog.initialName = weekFilePattern(week);
    dialog.initialDirectory = folder;
    dialog.fileMustExist = true;
    dialog.pathMustExist = true;
    return dialog;
}

} // namespace varno::picks
