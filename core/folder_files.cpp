#include "core/folder_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/text_case.h"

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

std::optional<std::string> findFileIgnoringCase(const std::string& folder, std::string_view name) {
    std::vector<std::string> found = fileNamesIn(
        folder, [name](std::string_view candidate) { return equalIgnoringCase(candidate, name); });
    if (found.empty())
        return std::nullopt;
    auto exact = std::find(found.begin(), found.end(), name);
    return exact != found.end() ? *exact : found.front();
}

} // namespace varno
