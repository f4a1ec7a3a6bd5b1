// SPDX-License-Identifier: MIT
#include "picks/companion_layout.h"

namespace varno::picks {

// Builds the menu bar's contents as plain data, pairing each entry's text with its command id; the
// entries' order here is their order in the vectors.
std::vector<CompanionMenu> companionMenus() {
    return {
        {"&File",
         {{command::New, "&New"},
          {command::Open, "&Open"},
          {command::Print, "&Print"},
          {command::SelectPrinter, "&Select Printer"},
          {0, ""},
          {command::Exit, "E&xit"}}},
        {"&Help", {{command::HelpContents, "&Contents"}, {0, ""}, {command::About, "&About"}}},
    };
}

} // namespace varno::picks
