// SPDX-License-Identifier: MIT
#pragma once
// What each program answers on its command line before it opens a window: --help and
// --version print and end the program, anything it does not take ends it with the usage
// on standard error.
#include <QString>
#include <optional>

namespace varno::command_line {

// The status of a program refused for its command line.
inline constexpr int UsageStatus = 2;

struct ProgramInfo {
    QString name;        // as the program is started: "VARNOW"
    QString description; // the first line of --help after the usage
};

// The release every program names in --version (the project's version).
QString programVersion();

// Reads argv. std::nullopt when the program is to go on (it took no option of its own);
// otherwise the status to end with: 0 after --help or --version, UsageStatus after an
// unknown option or an argument. The options Qt's own start-up takes (-platform, -style,
// ...) pass, so they still reach the application object.
std::optional<int> answerCommandLine(int argc, char** argv, const ProgramInfo& program);

} // namespace varno::command_line
