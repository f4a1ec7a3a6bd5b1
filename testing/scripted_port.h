// SPDX-License-Identifier: MIT
#pragma once
// A UserPort for tests: it replays scripted answers in order and records everything it
// was asked. Anything the script did not expect fails the running test.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/user_port.h"

namespace varno::testing {

class ScriptedPort : public UserPort {
public:
    ScriptedPort() = default;
    // Fails the test when expectations were left unused.
    ~ScriptedPort() override;

    ScriptedPort& expectBeep();
    // Text, caption, icon, buttons and default button must all match.
    ScriptedPort& expectMessage(const Message& message, Answer reply = Answer::Ok);
    // Shorthand: a box titled "VARNO for Windows".
    ScriptedPort& expectMessage(const std::string& text, MessageIcon icon,
                                MessageButtons buttons = MessageButtons::Ok,
                                Answer reply = Answer::Ok, Answer defaultButton = Answer::Ok);
    ScriptedPort& expectChoice(const std::string& dialogName, int reply);
    // The dialog's title must match; the reply is the chosen path or nothing (cancel).
    ScriptedPort& expectFile(const std::string& title, std::optional<std::string> reply);
    ScriptedPort& expectColor(std::optional<Rgb> reply);
    ScriptedPort& expectHelp(HelpFile file, int topic, bool found = true);
    ScriptedPort& expectCloseHelp();
    // The handler receives the printout (to draw it on a recording device) and gives the
    // job's result.
    ScriptedPort& expectPrint(std::function<bool(print::Printout&)> handler);
    // Week prompt: the prompt text must match; the reply is the edit text or nothing.
    ScriptedPort& expectWeek(const std::string& prompt, std::optional<std::string> reply);
    ScriptedPort& expectText(const std::string& prompt, std::optional<std::string> reply);
    ScriptedPort& expectTeams(std::optional<TeamsChoice> reply);
    // The handler answers for the league asked (e.g. by running the real prompt).
    ScriptedPort& expectTeams(
        std::function<std::optional<TeamsChoice>(const League&)> handler);
    // The league of each two-team prompt asked, in order.
    const std::vector<const League*>& teamsLeagues() const { return teamsLeagues_; }
    const std::vector<WeekRequest>& weekRequests() const { return weekRequests_; }
    const std::vector<TextRequest>& textRequests() const { return textRequests_; }

    // True when every expectation has been used.
    bool done() const { return script_.empty(); }
    // One line per event, in order: "beep", "message[Stop] VARNO for Windows: text", ...
    const std::vector<std::string>& log() const { return log_; }
    // The last message box shown, the file dialogs shown (full requests).
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileDialog>& fileDialogs() const { return fileDialogs_; }
    const std::vector<ChoiceDialog>& choices() const { return choices_; }

    void beep() override;
    Answer message(const Message& message) override;
    int choose(const ChoiceDialog& dialog) override;
    std::optional<std::string> chooseFile(const FileDialog& dialog) override;
    std::optional<Rgb> chooseColor(const std::string& title, Rgb initial) override;
    bool showHelp(HelpFile file, int topic) override;
    void closeHelp() override;
    bool print(print::Printout& printout) override;
    std::optional<std::string> askWeek(const WeekRequest& request) override;
    std::optional<std::string> askText(const TextRequest& request) override;
    std::optional<TeamsChoice> askTeams(const League& league) override;

private:
    enum class Kind { Beep, Message, Choice, File, Color, Help, CloseHelp, Print, Week, Text, Teams };
    struct Step {
        Kind kind = Kind::Beep;
        Message message;
        Answer answer = Answer::Ok;
        std::string name;
        int reply = 0;
        std::optional<std::string> path;
        std::optional<Rgb> color;
        HelpFile helpFile = HelpFile::Main;
        int topic = 0;
        bool found = true;
        std::function<bool(print::Printout&)> printer;
        std::optional<TeamsChoice> teams;
        std::function<std::optional<TeamsChoice>(const League&)> teamsHandler;
    };
    // The next step when it is of this kind; otherwise records a test failure.
    std::optional<Step> next(Kind kind, const std::string& what);

    std::deque<Step> script_;
    std::vector<std::string> log_;
    std::vector<Message> messages_;
    std::vector<FileDialog> fileDialogs_;
    std::vector<ChoiceDialog> choices_;
    std::vector<WeekRequest> weekRequests_;
    std::vector<TextRequest> textRequests_;
    std::vector<const League*> teamsLeagues_;
};

std::string describe(const Message& message);

} // namespace varno::testing
