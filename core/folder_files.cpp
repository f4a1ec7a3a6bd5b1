#include "core/folder_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/text_case.h"
#include "core/windows_1252.h"

namespace varno {

namespace fs = std::filesystem;

std::vector<std::string> fileNamesIn(const std::string& folder,
                                     const std::function<bool(std::string_view)>& wanted) {
    std::vector<std::string> names;
    std::error_code error;
    // Stepping with an error code: a folder that stops being readable midway ends the
    // list instead of throwing.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // A folder carrying a file's name is no file; anything else that is there
        // (a file, a link, a pipe) is found, and its reader says whether it can be read.
        std::error_code ignored;
        if (entry->is_directory(ignored))
            continue;
        std::string name = entry->path().filename().string();
        if (wanted(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string fileNameOf(std::string_view text) {
    return utf8From1252(text);
}

std::vector<std::string> textsOfFileName(std::string_view onDisk) {
    std::vector<std::string> texts;
    if (std::optional<std::string> read = text1252FromUtf8(onDisk, Unmapped::Refuse))
        texts.push_back(std::move(*read));
    if (texts.empty() || texts.front() != onDisk)
        texts.emplace_back(onDisk);
    return texts;
}

std::optional<std::string> matchingText(std::string_view onDisk, std::string_view text) {
    for (std::string& read : textsOfFileName(onDisk))
        if (equalIgnoringCase(read, text))
            return std::move(read);
    return std::nullopt;
}

bool namesTextIgnoringCase(std::string_view onDisk, std::string_view text) {
    return matchingText(onDisk, text).has_value();
}

std::optional<std::string> pickNameIgnoringCase(const std::vector<std::string>& names,
                                                std::string_view text) {
    for (const std::string& exact : {fileNameOf(text), std::string(text)})
        if (std::find(names.begin(), names.end(), exact) != names.end())
            return exact;
    const auto found = std::find_if(names.begin(), names.end(), [text](const std::string& name) {
        return namesTextIgnoringCase(name, text);
    });
    if (found == names.end())
        return std::nullopt;
    return *found;
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, std::string_view text) {
    return pickNameIgnoringCase(
        fileNamesIn(folder,
                    [text](std::string_view name) { return namesTextIgnoringCase(name, text); }),
        text);
}

} // namespace varno
