// SPDX-License-Identifier: MIT
#pragma once
// The program's UserPort on Qt: real message boxes, file and colour dialogs, the help
// viewer, the small prompt dialogs, and print jobs through the print service's handler.
#include <QStringList>
#include <functional>
#include <memory>

#include "core/user_port.h"

class QWidget;

namespace varno::ui {

class HelpViewer;

inline constexpr const char* PrintingUnavailableText = "Printing is not available.";

class QtUserPort : public UserPort {
public:
    explicit QtUserPort(QWidget* parent = nullptr);
    ~QtUserPort() override;

    // The window dialogs are centred over and block when no other window of the
    // program is active (see owner()).
    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }
    // The colours the prompt dialogs use (the program changes them at run time).
    void setColors(const ProgramColors& colors) { colors_ = colors; }
    const ProgramColors& colors() const { return colors_; }
    // Runs print jobs (print dialog, pages, progress); until set, print refuses.
    void setPrintHandler(std::function<bool(print::Printout&)> handler) {
        printHandler_ = std::move(handler);
    }
    // Directories searched for help files before (or, without usualPlaces, instead of)
    // the usual places of ui/help_viewer.h.
    void setHelpDirectories(QStringList dirs, bool usualPlaces = true) {
        helpDirs_ = std::move(dirs);
        usualHelpPlaces_ = usualPlaces;
    }
    HelpViewer* helpViewer() const;

    void beep() override;
    Answer message(const Message& message) override;
    int choose(const ChoiceDialog& dialog) override;
    std::optional<std::string> chooseFile(const FileDialog& dialog) override;
    std::optional<Rgb> chooseColor(const std::string& title, Rgb initial) override;
    // Topic n > 0 shows that topic; HelpContents the contents page; HelpSearch the
    // keyword search (see ui/help_viewer.h).
    bool showHelp(HelpFile file, int topic) override;
    void closeHelp() override;
    bool print(print::Printout& printout) override;
    std::optional<std::string> askWeek(const WeekRequest& request) override;
    std::optional<std::string> askText(const TextRequest& request) override;
    std::optional<TeamsChoice> askTeams(const League& league) override;

    // What a box or dialog opens over: the modal dialog or the window the user is
    // working in, else the parent. A box over the main window while a side window's
    // dialog asks would raise the main window and bury that dialog behind it.
    QWidget* owner() const;

private:
    QWidget* parent_;
    ProgramColors colors_;
    std::function<bool(print::Printout&)> printHandler_;
    QStringList helpDirs_;
    bool usualHelpPlaces_ = true;
    std::unique_ptr<HelpViewer> help_;
};

// The colour chooser's 16 custom colours start as the greys from white to black once
// per run; what the user puts there is kept until the program ends.
void resetCustomColors();

} // namespace varno::ui
