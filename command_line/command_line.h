// SPDX-License-Identifier: MIT
#pragma once
// What each program answers on its command line before it opens a window: --help and
// --version print and end the program, anything it does not take ends it with the usage
// on standard error.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace varno::command_line {

// The status of a program refused for its command line.
inline constexpr int UsageStatus = 2;

// An option of the program's own that takes a value, one of `allowed`.
struct ValueOption {
    QString name;      // "season", given as --season VALUE
    QString valueName; // "year"
    QString description;
    QStringList allowed;
};

struct ProgramInfo {
    ProgramInfo(QString programName, QString programDescription,
                std::vector<ValueOption> valueOptions = {})
        : name(std::move(programName)), description(std::move(programDescription)),
          options(std::move(valueOptions)) {}
    QString name;        // as the program is started: "VARNOW"
    QString description; // the first line of --help after the usage
    std::vector<ValueOption> options;
};

// The release every program names in --version (the project's version).
QString programVersion();

// Reads argv. std::nullopt when the program is to go on (it took no option of its own);
// otherwise the status to end with: 0 after --help or --version, UsageStatus after an
// unknown option or an argument. The options Qt's own start-up takes (-platform, -style,
// ...) pass, so they still reach the application object. `values`, when given, gets the
// value of each of the program's options in their order (empty for one not given); a
// value that is not allowed is refused like an unknown option.
std::optional<int> answerCommandLine(int argc, char** argv, const ProgramInfo& program,
                                     QStringList* values = nullptr);

} // namespace varno::command_line
