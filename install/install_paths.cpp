// SPDX-License-Identifier: MIT
#include "install/install_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace varno::install {

namespace {

std::string xdgFolder(std::string_view value, std::string_view home, std::string_view fallback) {
    // Testing front() is valid only after the emptiness check. A relative value such as "conf" is
    // dropped in favour of the fallback under home.
    if (!value.empty() && value.front() == '/')
        return std::string(value);
    return joinInstallPath(home, fallback);
}

} // namespace

InstallPlaces installPlaces(std::string_view home, std::string_view configHome,
                            std::string_view dataHome) {
    const std::string config = xdgFolder(configHome, home, ".config");
    const std::string data = xdgFolder(dataHome, home, ".local/share");
    return {std::string(home), joinInstallPath(home, "VARNOW"), joinInstallPath(config, "VARNO"),
            joinInstallPath(data, "icons/hicolor/256x256/apps"),
            joinInstallPath(data, "applications")};
}

InstallPlaces installPlacesOfThisUser() {
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // getenv gives null for an unset variable, which must not reach the string constructor, so
        // unset and empty look alike from here on.
        return std::string(value ? value : "");
    };
    std::string home = variable("HOME");
    if (home.empty())
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    return installPlaces(home, variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME"));
}

std::string installerDirectory(std::string_view programPath) {
    std::string dir(programPath);
    const auto slash = dir.rfind('/');
    if (slash == std::string::npos)
        dir += '/';
    else
        dir.erase(slash + 1);
    // Both branches leave a slash at the end, so there is a character to remove: "/opt/x/setup"
    // gives "/opt/x", "setup" stays "setup", and "/setup" gives "".
    dir.pop_back();
    return dir;
}

std::string joinInstallPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    // An empty dir also gets the slash, so the "" that installerDirectory returns for the root
    // joins to "/name".
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string withoutTrailingSlash(std::string_view dir) {
    if (dir.size() > 1 && dir.back() == '/')
        dir.remove_suffix(1);
    return std::string(dir);
}

std::string expandHome(std::string_view typed, std::string_view home) {
    if (typed == "~")
        return std::string(home);
    // Only the user's own home is expanded: "~/pool" is joined to it, while "~bob/pool" is
    // returned as typed.
    if (typed.starts_with("~/"))
        return joinInstallPath(home, typed.substr(2));
    return std::string(typed);
}

} // namespace varno::install
