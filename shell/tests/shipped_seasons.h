// SPDX-License-Identifier: MIT
#pragma once
// The seasons the program compiles in, read from the files the build makes them of
// (shell/CMakeLists.txt names them to the tests that include this).
#include <fstream>
#include <iterator>
#include <string>

#include "shell/new_pool.h"

namespace varno::testing {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline shell::ShippedSeasons shippedSeasons() {
    return {{*shell::findShippedSeason(1995), fileText(VARNO_SHIPPED_SEASON_1995)},
            {*shell::findShippedSeason(2025), fileText(VARNO_SHIPPED_SEASON_2025)}};
}

} // namespace varno::testing
