// SPDX-License-Identifier: MIT
#include "picks/week_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/folder_files.h"
#include "core/format_text.h"
#include "core/picks_file.h"
#include "core/text_case.h"
#include "core/week_prompt.h"
#include "core/windows_1252.h"
#include "picks/companion_texts.h"

namespace varno::picks {

namespace {

// A week of the season written in digits only: the box is a number box and a file name's
// week is two digits, so a sign or a blank is no number.
std::optional<int> weekInDigits(std::string_view digits, int weeks) {
    if (digits.find_first_not_of("0123456789") != std::string_view::npos ||
        !isValidWeekText(digits, weeks))
        return std::nullopt;
    return int(*readUnsigned(digits));
}

} // namespace

int chosenWeek(std::string_view typed, int previous, int weeks) {
    return weekInDigits(typed, weeks).value_or(previous);
}

int weekToOffer(int current, int weeks) {
    return current < 1 || current > weeks ? 1 : current;
}

TextRequest weekQuestion(int current, int weeks) {
    TextRequest request;
    request.caption = CompanionCaption;
    request.prompt = formatText(WeekQuestionText, weeks);
    request.initialText = std::to_string(weekToOffer(current, weeks));
    request.size = WeekQuestionDigits + 1;
    request.digitsOnly = true;
    return request;
}

std::string weekFilePattern(int week) {
    return formatText("?????W%02d.", week) + std::string(CompanionPicksExtension);
}

bool matchesWeekFile(std::string_view name, int week) {
    const std::string pattern = weekFilePattern(week);
    // The five characters of the pool name are characters of its text, however many
    // bytes the folder spells them in.
    const auto matches = [&pattern](const std::string& text) {
        if (text.size() != pattern.size())
            return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (pattern[i] != '?' && upperCase1252(text[i]) != upperCase1252(pattern[i]))
                return false;
        return true;
    };
    const std::vector<std::string> texts = textsOfFileName(name);
    return std::any_of(texts.begin(), texts.end(), matches);
}

std::vector<std::string> weekFilesIn(const std::string& folder, int week) {
    return fileNamesIn(folder,
                       [week](std::string_view name) { return matchesWeekFile(name, week); });
}

std::optional<int> weekOfFileName(std::string_view path, int weeks) {
    const std::string name = pathText(std::filesystem::path(path).filename().string());
    if (name.size() < 8)
        return std::nullopt;
    return weekInDigits(std::string_view(name).substr(6, 2), weeks);
}

std::string shownFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::path where = std::filesystem::absolute(folder, error);
    if (error)
        where = folder;
    where = where.lexically_normal();
    // "/pool/." reads "/pool/": the folder is shown without the separator after it.
    if (!where.has_filename() && where != where.root_path())
        where = where.parent_path();
    return pathText(where.string());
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
