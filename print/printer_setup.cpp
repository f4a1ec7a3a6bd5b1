// SPDX-License-Identifier: MIT
#include "print/printer_setup.h"

#include <algorithm>

namespace varno::print {

// Returns the index of the paper to preselect by exact name, searching the whole list for the
// wanted one before trying the default; 0 also answers an empty list.
std::size_t paperToSelect(const std::vector<std::string>& offered, const std::string& wanted,
                          const std::string& printerDefault) {
    for (const std::string* name : {&wanted, &printerDefault}) {
        const auto it = std::find(offered.begin(), offered.end(), *name);
        if (it != offered.end())
            return static_cast<std::size_t>(it - offered.begin());
    }
    return 0;
}

} // namespace varno::print
