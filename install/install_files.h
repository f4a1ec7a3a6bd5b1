// SPDX-License-Identifier: MIT
#pragma once
// The distribution medium's files, in the order they are copied.
#include <array>
#include <string_view>

namespace varno::install {

enum class InstallPlace {
    Target,   // the folder the user chose
    Settings, // the settings folder, replacing any copy there
    Icons,    // the icon folder, only when no file of that name is there
};

struct InstallFile {
    std::string_view name;
    InstallPlace place;
    // A replaced file the user may have changed is kept under this name first (a pool's
    // results, the administrator's settings); empty for the others.
    std::string_view keptAs;
    // Stored compressed on the medium and expanded while copying.
    bool compressedOnMedium;
};

// NFLSCHED.DTW makes the folder a pool of the 1995 season, as it always did; NFL2025.DTW is
// the 2025 NFL season as a schedule file of its own, for a pool of that season there (put
// in NFLSCHED.DTW's place before the first start) and for handing the season to VARTIP.
inline constexpr std::array<InstallFile, 11> InstallFiles{{
    {"VARNOW", InstallPlace::Target, "", false},
    {"VARNO30.HLP", InstallPlace::Target, "", true},
    {"NFLSCHED.DTW", InstallPlace::Target, "NFLSCHED.OLD", true},
    {"VARTIP", InstallPlace::Target, "", false},
    {"VARTIP.HLP", InstallPlace::Target, "", true},
    {"varno-install", InstallPlace::Target, "", false},
    {"README30.TXT", InstallPlace::Target, "", true},
    {"INSTALL.TXT", InstallPlace::Target, "", true},
    {"NFL2025.DTW", InstallPlace::Target, "", true},
    {"VARNOW.INI", InstallPlace::Settings, "VARNOW.INI.OLD", false},
    {"varno.png", InstallPlace::Icons, "", false},
}};

// The name both programs' menu entries give as their icon.
inline constexpr std::string_view IconName = "varno";

} // namespace varno::install
