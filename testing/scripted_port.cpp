// SPDX-License-Identifier: MIT
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

namespace varno::testing {

namespace {

// Plays the person at the other end of a port for tests. The expect functions queue steps, and
// each call from the code under test takes the next step through next(), compares it and returns
// the scripted reply. A difference fails the test but does not stop it: the code gets a
// cancel-like answer, or the scripted one if only the details differ. Steps never reached are
// reported when the port is destroyed.
const char* iconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None: return "None";
    case MessageIcon::Information: return "Information";
    case MessageIcon::Exclamation: return "Exclamation";
    case MessageIcon::Question: return "Question";
    case MessageIcon::Stop: return "Stop";
    }
    return "?";
}

const char* buttonsName(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return "Ok";
    case MessageButtons::OkCancel: return "OkCancel";
    case MessageButtons::YesNo: return "YesNo";
    case MessageButtons::YesNoCancel: return "YesNoCancel";
    }
    return "?";
}

} // namespace

// This text is also how two messages are compared, so a part of Message not written here would not
// be checked.
std::string describe(const Message& m) {
    return std::string("message[") + iconName(m.icon) + "," + buttonsName(m.buttons) +
           ",default " + std::to_string(int(m.defaultButton)) + "] " + m.caption + ": " + m.text;
}

// A step of the wrong kind was already removed by next() and is not reported a second time here.
ScriptedPort::~ScriptedPort() {
    for (const Step& step : script_) {
        ADD_FAILURE() << "expected interaction never happened: "
                      << (step.kind == Kind::Message ? describe(step.message)
                                                     : step.name.empty() ? std::string("step")
                                                                         : step.name);
    }
}

ScriptedPort& ScriptedPort::expectBeep() {
    Step s;
    s.kind = Kind::Beep;
    s.name = "beep";
    script_.push_back(std::move(s));
    return *this;
}

// The name stays empty, since a failure shows a message step through describe().
ScriptedPort& ScriptedPort::expectMessage(const Message& message, Answer reply) {
    Step s;
    s.kind = Kind::Message;
    s.message = message;
    s.answer = reply;
    script_.push_back(std::move(s));
    return *this;
}

// The caption keeps the default of Message and is compared like the rest. A box with another
// caption needs the overload that takes a whole Message.
ScriptedPort& ScriptedPort::expectMessage(const std::string& text, MessageIcon icon,
                                          MessageButtons buttons, Answer reply,
                                          Answer defaultButton) {
    Message m;
    m.text = text;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return expectMessage(m, reply);
}

// The reply is handed back by choose() as it is, without a check that the dialog offers it.
ScriptedPort& ScriptedPort::expectChoice(const std::string& dialogName, int reply) {
    Step s;
    s.kind = Kind::Choice;
    s.name = dialogName;
    s.reply = reply;
    script_.push_back(std::move(s));
    return *this;
}

// Without a reply, chooseFile() returns no file, and the test does not fail for it.
ScriptedPort& ScriptedPort::expectFile(const std::string& title, std::optional<std::string> reply) {
    Step s;
    s.kind = Kind::File;
    s.name = title;
    s.path = std::move(reply);
    script_.push_back(std::move(s));
    return *this;
}

// The step holds no title, so the title the code passes is not checked.
ScriptedPort& ScriptedPort::expectColor(std::optional<Rgb> reply) {
    Step s;
    s.kind = Kind::Color;
    s.name = "color";
    s.color = reply;
    script_.push_back(std::move(s));
    return *this;
}

// The topic and the file are both compared in showHelp(); found is what that call then returns.
ScriptedPort& ScriptedPort::expectHelp(HelpFile file, int topic, bool found) {
    Step s;
    s.kind = Kind::Help;
    s.name = "help " + std::to_string(topic);
    s.helpFile = file;
    s.topic = topic;
    s.found = found;
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPort& ScriptedPort::expectCloseHelp() {
    Step s;
    s.kind = Kind::CloseHelp;
    s.name = "close help";
    script_.push_back(std::move(s));
    return *this;
}

// The handler receives the printout while the code under test waits, and its result becomes that
// of print(). An empty handler uses up the step and makes print() return false.
ScriptedPort& ScriptedPort::expectPrint(std::function<bool(print::Printout&)> handler) {
    Step s;
    s.kind = Kind::Print;
    s.name = "print";
    s.printer = std::move(handler);
    script_.push_back(std::move(s));
    return *this;
}

// The typed week travels as text in the path member, which file, week and text steps share. Their
// kinds keep them apart.
ScriptedPort& ScriptedPort::expectWeek(const std::string& prompt, std::optional<std::string> reply) {
    Step s;
    s.kind = Kind::Week;
    s.name = prompt;
    s.path = std::move(reply);
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPort& ScriptedPort::expectText(const std::string& prompt, std::optional<std::string> reply) {
    Step s;
    s.kind = Kind::Text;
    s.name = prompt;
    s.path = std::move(reply);
    script_.push_back(std::move(s));
    return *this;
}

ScriptedPort& ScriptedPort::expectTeams(std::optional<TeamsChoice> reply) {
    Step s;
    s.kind = Kind::Teams;
    s.name = "teams";
    s.teams = reply;
    script_.push_back(std::move(s));
    return *this;
}

// For a reply that depends on the league asked about. askTeams() prefers the handler to a fixed
// reply.
ScriptedPort& ScriptedPort::expectTeams(
    std::function<std::optional<TeamsChoice>(const League&)> handler) {
    Step s;
    s.kind = Kind::Teams;
    s.name = "teams";
    s.teamsHandler = std::move(handler);
    script_.push_back(std::move(s));
    return *this;
}

std::optional<ScriptedPort::Step> ScriptedPort::next(Kind kind, const std::string& what) {
    // Logged before any check, so the log also holds the interactions nobody expected.
    log_.push_back(what);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected interaction: " << what;
        return std::nullopt;
    }
    Step step = std::move(script_.front());
    // The step is removed even if its kind turns out wrong. With a beep and a message queued, code
    // that only shows the message meets the beep step and fails, and the message step is then
    // reported by the destructor.
    script_.pop_front();
    if (step.kind != kind) {
        ADD_FAILURE() << "unexpected interaction: " << what << "\n  expected: "
                      << (step.kind == Kind::Message ? describe(step.message) : step.name);
        return std::nullopt;
    }
    return step;
}

void ScriptedPort::beep() { next(Kind::Beep, "beep"); }

Answer ScriptedPort::message(const Message& message) {
    messages_.push_back(message);
    auto step = next(Kind::Message, describe(message));
    // An unexpected box gets the only answer an Ok box has, and Cancel for every other set of
    // buttons, YesNo included.
    if (!step)
        return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    // A box with the wrong text fails the test but still gets the scripted answer, so the code
    // continues along the planned path.
    EXPECT_EQ(describe(step->message), describe(message));
    return step->answer;
}

int ScriptedPort::choose(const ChoiceDialog& dialog) {
    choices_.push_back(dialog);
    auto step = next(Kind::Choice, "choice " + dialog.name);
    if (!step)
        return int(Answer::Cancel);
    EXPECT_EQ(step->name, dialog.name);
    return step->reply;
}

// Only the title is compared. The whole dialog is kept first, even for an unexpected call, so a
// test can look at the rest.
std::optional<std::string> ScriptedPort::chooseFile(const FileDialog& dialog) {
    fileDialogs_.push_back(dialog);
    auto step = next(Kind::File, "file " + dialog.title);
    if (!step)
        return std::nullopt;
    EXPECT_EQ(step->name, dialog.title);
    return step->path;
}

// The second argument is ignored, and the title appears only in the log.
std::optional<Rgb> ScriptedPort::chooseColor(const std::string& title, Rgb) {
    auto step = next(Kind::Color, "color " + title);
    return step ? step->color : std::nullopt;
}

bool ScriptedPort::showHelp(HelpFile file, int topic) {
    auto step = next(Kind::Help, "help " + std::to_string(topic));
    if (!step)
        return false;
    EXPECT_EQ(step->topic, topic);
    // Compared as numbers, which a failure can print readably.
    EXPECT_EQ(int(step->helpFile), int(file));
    return step->found;
}

void ScriptedPort::closeHelp() { next(Kind::CloseHelp, "close help"); }

bool ScriptedPort::print(print::Printout& printout) {
    auto step = next(Kind::Print, "print");
    if (!step || !step->printer)
        return false;
    return step->printer(printout);
}

} // namespace varno::testing

namespace varno::testing {

// The prompt must match the step. The initial text is not compared, but it is in the log and in
// the stored request.
std::optional<std::string> ScriptedPort::askWeek(const WeekRequest& request) {
    weekRequests_.push_back(request);
    auto step = next(Kind::Week, "week " + request.prompt + " [" + request.initialText + "]");
    if (!step)
        return std::nullopt;
    EXPECT_EQ(step->name, request.prompt);
    return step->path;
}

std::optional<std::string> ScriptedPort::askText(const TextRequest& request) {
    textRequests_.push_back(request);
    auto step = next(Kind::Text, "text " + request.prompt + " [" + request.initialText + "]");
    if (!step)
        return std::nullopt;
    EXPECT_EQ(step->name, request.prompt);
    return step->path;
}

std::optional<TeamsChoice> ScriptedPort::askTeams(const League& league) {
    // Keeps the address, not a copy, so the league must still exist when a test reads this list.
    teamsLeagues_.push_back(&league);
    auto step = next(Kind::Teams, "teams " + std::string(league.name));
    if (!step)
        return std::nullopt;
    // An empty result from either source is passed on as no choice.
    return step->teamsHandler ? step->teamsHandler(league) : step->teams;
}

} // namespace varno::testing
