// SPDX-License-Identifier: MIT
#pragma once
// The menu entries the installer writes for both programs in the folder it installed to.
#include <array>
#include <string>
#include <string_view>

namespace varno::install {

struct DesktopProgram {
    // The entry's file: the same id the package's entry has, which the program gives its
    // window (so the desktop ties the two), and the software centres' metainfo names.
    std::string_view fileName;
    std::string_view program; // the program in the installed folder, and its window's class
    std::string_view name;
    std::string_view comment;
};

inline constexpr std::array<DesktopProgram, 2> DesktopPrograms{{
    {"invalid.varno.varnow.desktop", "VARNOW", "VARNO", "Run the office football pool"},
    {"invalid.varno.vartip.desktop", "VARTIP", "VARNO Picks", "Make a week's picks for the football pool"},
}};

// The entry that starts `program` from `folder` (an absolute path) with that folder as
// its working folder, the pool being the working folder.
std::string desktopEntryText(const DesktopProgram& program, std::string_view folder);

// A folder or program path as an entry's value: "\" and control characters escaped, so a
// path can never start a line of its own.
std::string desktopStringValue(std::string_view text);

// A path as one argument of Exec: always quoted, with the characters the quoting rules
// name escaped, and "%" doubled so that it is never a field code.
std::string desktopExecArgument(std::string_view path);

} // namespace varno::install
