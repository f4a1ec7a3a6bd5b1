#pragma once
// Looking files up in a folder by name without regard to case: the companion program
// and the main program spell the same picks file's extension differently, and a file
// copied from another system may have changed case on the way.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varno {

// The names of the folder's entries that are no folder and that `wanted` accepts, sorted
// by name. Nothing when the folder cannot be listed.
std::vector<std::string> fileNamesIn(const std::string& folder,
                                     const std::function<bool(std::string_view)>& wanted);

// The name, as the folder spells it, of the entry matching `name` ignoring case
// (equalIgnoringCase). An exact match wins over others; among several that differ only
// in case, the first in sorted order. Nothing when there is none.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, std::string_view name);

} // namespace varno
