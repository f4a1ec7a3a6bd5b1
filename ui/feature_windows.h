// SPDX-License-Identifier: MIT
#pragma once
// The dialogs and windows that the main window's commands open, found by command id.
// Each feature's window layer adds its own under its command's id; the main window only
// looks them up.
#include <functional>
#include <map>
#include <string>

#include "dialogs/feature_request.h"

class QWidget;

namespace varno {
struct Pool;
class UserPort;
} // namespace varno

namespace varno::ui {

class PrintService;

// What every opened dialog or window may use, for as long as the main window lives.
struct FeatureWindowContext {
    QWidget* parent;
    Pool& pool;
    UserPort& port;
    PrintService& printing;
    // A modeless window changed the players: what counts them elsewhere follows.
    std::function<void()> playersChanged;
    // Runs one of the main window's commands as its buttons and menus do, for dialogs
    // that offer a main-window command of their own (the picks dialog's NFL utilities).
    std::function<void(int command)> runCommand;
    // VARNOW.INI, for dialogs that read presets of their own from it.
    std::string settingsPath = {};
};

using FeatureOpener = std::function<void(const FeatureWindowContext&, const FeatureRequest&)>;

class FeatureWindows {
public:
    // One opener per command; a second one for the same id replaces the first.
    void add(int command, FeatureOpener opener);
    // Runs the request's opener; NotAvailable when no feature has registered one.
    FeatureResult open(const FeatureWindowContext& context, const FeatureRequest& request) const;
    // Whether a feature has registered an opener for this command.
    bool has(int command) const { return openers_.count(command) != 0; }

private:
    std::map<int, FeatureOpener> openers_;
};

} // namespace varno::ui
