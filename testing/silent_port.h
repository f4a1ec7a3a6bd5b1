// SPDX-License-Identifier: MIT
#pragma once
// A UserPort for benchmarks, which build without the test libraries: every question is
// answered "no" or left unanswered, and nothing waits.
#include "core/user_port.h"

namespace varno::testing {

class SilentPort final : public UserPort {
public:
    void beep() override {}
    Answer message(const Message&) override { return Answer::Ok; }
    int choose(const ChoiceDialog&) override { return 2; }
    std::optional<std::string> chooseFile(const FileDialog&) override { return std::nullopt; }
    std::optional<Rgb> chooseColor(const std::string&, Rgb) override { return std::nullopt; }
    bool showHelp(HelpFile, int) override { return false; }
    void closeHelp() override {}
    bool print(print::Printout&) override { return false; }
    std::optional<std::string> askWeek(const WeekRequest&) override { return std::nullopt; }
    std::optional<std::string> askText(const TextRequest&) override { return std::nullopt; }
    std::optional<TeamsChoice> askTeams(const League&) override { return std::nullopt; }
};

} // namespace varno::testing
