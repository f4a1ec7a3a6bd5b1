// SPDX-License-Identifier: MIT
// removeLeftoverTemporaries (core/atomic_file.h).
#include <dirent.h>
#include <set>
#include <unistd.h>
#include <utility>

#include "core/atomic_file.h"
#include "core/save_target.h"
#include "core/this_host.h"

namespace varno {

namespace {

// The running process counts as alive, so its own temporaries stay. A number of zero or below
// names no single process, and its file is left alone too.
bool processIsGone(pid_t pid) {
    return pid > 0 && pid != ::getpid() && !processRunning(pid);
}

std::size_t removeLeftoversOf(const std::string& folder, const std::string& baseName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        std::optional<TemporaryOwner> owner = temporaryOwner(entry->d_name, baseName);
        // A process number only means something on the host that gave it, so the host is compared
        // before the process is looked up.
        if (!owner || owner->host != thisHostTag() || !processIsGone(owner->pid))
            continue;
        // A file that cannot be deleted is left uncounted and the search goes on.
        if (::unlink((folder + "/" + entry->d_name).c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace

std::size_t removeLeftoverTemporaries(const std::vector<std::string>& files) {
    // Without this host's name, another host's temporaries could not be told apart.
    if (thisHostTag().empty())
        return 0;
    // Folder and base name pairs already dealt with, so that files leading to the same place have
    // it searched once.
    std::set<std::pair<std::string, std::string>> searched;
    std::size_t removed = 0;
    for (const std::string& file : files) {
        std::vector<std::string> places{file};
        // A link's target may lie in another folder under another name, so both places are
        // searched.
        if (std::optional<std::string> target = finalLinkTarget(file); target && *target != file)
            places.push_back(*target);
        for (const std::string& place : places) {
            auto where = std::make_pair(directoryOf(place), baseNameOf(place));
            if (searched.insert(where).second)
                removed += removeLeftoversOf(where.first, where.second);
        }
    }
    return removed;
}

} // namespace varno
