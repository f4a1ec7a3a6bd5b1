// SPDX-License-Identifier: MIT
#pragma once
// A fresh, empty directory for one test, removed with all it holds when the test ends,
// whatever the test left in it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varno::testing {

class ScratchDir {
public:
    // `tag` names the directory, so that one left behind by a crash says whose it was.
    explicit ScratchDir(std::string_view tag) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("varno-" + std::string(tag) + "-XXXXXX"))
                .string();
        // A unique name of its own, so that tests running side by side never share one.
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch directory from " + pattern);
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        // A test may have made it read-only to see a save refused.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace varno::testing
