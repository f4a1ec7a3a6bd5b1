// SPDX-License-Identifier: MIT
#include "command_line/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace varno::command_line {

namespace {

// The options QGuiApplication and QApplication take out of the command line themselves:
// accepted here without being listed in --help.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},      {"qmljsdebugger", true},      {"qwindowgeometry", true},
    {"qwindowicon", true}, {"qwindowtitle", true},       {"session", true},
    {"display", true},     {"geometry", true},           {"style", true},
    {"stylesheet", true},  {"reverse", false},           {"widgetcount", false},
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

QString programVersion() {
    return QStringLiteral(VARNO_VERSION);
}

std::optional<int> answerCommandLine(int argc, char** argv, const ProgramInfo& program,
                                     QStringList* values) {
    // As the desktop starts them, the programs get no argument: nothing to read, and no
    // application object made only to read it.
    if (argc <= 1) {
        if (values)
            for (std::size_t i = 0; i < program.options.size(); ++i)
                values->append(QString());
        return std::nullopt;
    }
    QCoreApplication::setApplicationName(program.name);
    QCoreApplication::setApplicationVersion(programVersion());
    // The parser takes the usage line's program name from an application object, which
    // lives only while the command line is read, so that the program's own QApplication
    // comes after it. It is given the program's name in place of the path it was started
    // by.
    std::vector<char*> arguments(argv, argv + argc);
    QByteArray name = program.name.toLocal8Bit();
    arguments.front() = name.data();
    int count = static_cast<int>(arguments.size());
    QCoreApplication reading(count, arguments.data());
    QCommandLineParser parser;
    parser.setApplicationDescription(program.description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option would add --help-all, listing options these programs ignore.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    std::vector<QCommandLineOption> own;
    for (const ValueOption& option : program.options) {
        own.emplace_back(option.name, option.description, option.valueName);
        parser.addOption(own.back());
    }
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parsed && parser.isSet(version)) {
        print(stdout, program.name + QLatin1Char(' ') + programVersion() + QLatin1Char('\n'));
        return 0;
    }
    QString why = parsed ? QString() : parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        why = QStringLiteral("Unexpected argument '%1'.")
                  .arg(parser.positionalArguments().constFirst());
    for (std::size_t i = 0; parsed && why.isEmpty() && i < own.size(); ++i) {
        const QString value = parser.value(own[i]);
        const QStringList& allowed = program.options[i].allowed;
        if (parser.isSet(own[i]) && !allowed.contains(value))
            why = QStringLiteral("Option '%1' takes %2, not '%3'.")
                      .arg(program.options[i].name, allowed.join(QStringLiteral(" or ")), value);
        else if (values)
            values->append(value);
    }
    if (why.isEmpty())
        return std::nullopt;
    print(stderr,
          program.name + QStringLiteral(": ") + why + QLatin1Char('\n') + parser.helpText());
    return UsageStatus;
}

} // namespace varno::command_line
