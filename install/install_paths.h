// SPDX-License-Identifier: MIT
#pragma once
// Where the installer copies from and to, as paths of this system.
#include <string>
#include <string_view>

namespace varno::install {

// The folders that stand for the old system's: the settings folder for the Windows
// directory (VARNOW.INI goes there, where the programs read it), the user's icon folder
// for the system directory (the icon is a part installed once, like a shared library), and
// the folder of the user's menu entries.
struct InstallPlaces {
    std::string home;
    std::string defaultTarget;   // ~/VARNOW
    std::string settingsDir;     // $XDG_CONFIG_HOME/VARNO
    std::string iconDir;         // $XDG_DATA_HOME/icons/hicolor/256x256/apps
    std::string applicationsDir; // $XDG_DATA_HOME/applications
};

// From the home folder and the two XDG variables (empty or relative ones are not used,
// as the XDG rules say).
InstallPlaces installPlaces(std::string_view home, std::string_view configHome,
                            std::string_view dataHome);

// The places of the user running the installer: $HOME (or the password entry's home),
// $XDG_CONFIG_HOME and $XDG_DATA_HOME.
InstallPlaces installPlacesOfThisUser();

// The folder of the running installer: its path cut after the last "/" (one is added
// to a path without any), then without it; the root gives "".
std::string installerDirectory(std::string_view programPath);

// `dir` + "/" + `name`, the "/" only when `dir` does not already end in one.
std::string joinInstallPath(std::string_view dir, std::string_view name);

// Without one trailing "/", unless that is all there is.
std::string withoutTrailingSlash(std::string_view dir);

// A leading "~" or "~/" typed for the home folder, as a shell would read it.
std::string expandHome(std::string_view typed, std::string_view home);

} // namespace varno::install
