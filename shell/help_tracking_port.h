// SPDX-License-Identifier: MIT
#pragma once
// The port the main window hands to every dialog and window it opens. It passes each
// request on unchanged and tells the main program when a help topic was shown, so that
// the exit can close the viewer whichever Help button opened it.
#include <functional>

#include "core/user_port.h"

namespace varno::shell {

class HelpTrackingPort : public UserPort {
public:
    HelpTrackingPort(UserPort& inner, std::function<void()> helpShown)
        : inner_(inner), helpShown_(std::move(helpShown)) {}

    void beep() override { inner_.beep(); }
    Answer message(const Message& message) override { return inner_.message(message); }
    int choose(const ChoiceDialog& dialog) override { return inner_.choose(dialog); }
    std::optional<std::string> chooseFile(const FileDialog& dialog) override {
        return inner_.chooseFile(dialog);
    }
    std::optional<Rgb> chooseColor(const std::string& title, Rgb initial) override {
        return inner_.chooseColor(title, initial);
    }
    bool showHelp(HelpFile file, int topic) override;
    void closeHelp() override { inner_.closeHelp(); }
    bool print(print::Printout& printout) override { return inner_.print(printout); }
    std::optional<std::string> askWeek(const WeekRequest& request) override {
        return inner_.askWeek(request);
    }
    std::optional<std::string> askText(const TextRequest& request) override {
        return inner_.askText(request);
    }
    std::optional<TeamsChoice> askTeams(const League& league) override {
        return inner_.askTeams(league);
    }

private:
    UserPort& inner_;
    std::function<void()> helpShown_;
};

} // namespace varno::shell
