// SPDX-License-Identifier: MIT
#pragma once
// Which season of a games file holding several to take: asked the same way wherever such a
// file is read (Import Season, a new pool's season file).
#include <optional>
#include <string>
#include <vector>

#include "core/user_port.h"

namespace varno {

// "Which season of the file (2023, 2024)?", with the seasons as `numberList` gives them.
std::string whichSeasonPrompt(const std::vector<int>& seasons);
inline constexpr const char* SeasonNotInFileText = "The file holds no season %s.";

// The only season without asking; otherwise the text prompt (under `caption`, the latest
// season offered) until the answer is one of `seasons`, each other answer told; nothing
// when the user cancels or the file holds none.
std::optional<int> chooseSeasonOfFile(UserPort& port, const std::vector<int>& seasons,
                                      const std::string& caption);

} // namespace varno
