// SPDX-License-Identifier: MIT
#pragma once
// PRTPICKS_DLG and TALLY_DLG, the two sheet print dialogs. They bind their controls to
// print/sheet_dialog_rules.h; OK prints through the port, and the print dialog opens
// over this dialog, the window active while the job starts.
#include <string>
#include <string_view>

#include "print/sheet_dialog_rules.h"
#include "ui/dialog.h"

class QVBoxLayout;

namespace varno::print {

// What both dialogs share: the week line, the message edit, the standings box, the
// three buttons and the navy-on-grey look.
class SheetDialog : public ui::Dialog {
    Q_OBJECT
protected:
    SheetDialog(QWidget* parent, std::string_view caption, const ProgramColors& colors);

    // The label, static 11 with the week, and what follows the week (if anything).
    void addWeekLine(std::string_view label, const std::string& week, std::string_view after);
    // A label and the edit under it.
    void addLabelledEdit(int id, std::string_view label, std::size_t maxLength);
    // The message edit under its label, the standings box and the buttons: what ends
    // both dialogs.
    void addMessageAndButtons(std::string_view messageLabel, std::string_view noStandingsText);

    void setupDialog() override;
    void command(int id) override;
    // OK, with the message and the box as the controls hold them.
    virtual void printSheet(const std::string& message, bool noStandings) = 0;
    virtual void showHelp() = 0;

private:
    QVBoxLayout* layout_;
    const ProgramColors& colors_;
    int nextLabelId_;
};

class PickSheetDialog : public SheetDialog {
    Q_OBJECT
public:
    PickSheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                    const std::string& settingsPath);

protected:
    void setupDialog() override;
    void printSheet(const std::string& message, bool noStandings) override;
    void showHelp() override { rules_.help(); }

private:
    PickSheetDialogRules rules_;
};

class TallySheetDialog : public SheetDialog {
    Q_OBJECT
public:
    TallySheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week);

protected:
    void setupDialog() override;
    void printSheet(const std::string& message, bool noStandings) override;
    void showHelp() override { rules_.help(); }

private:
    SheetPrintDialog rules_;
};

// Modal; the sheet is printed (or not) when they return.
void runPickSheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                        const std::string& settingsPath);
void runTallySheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week);

} // namespace varno::print
