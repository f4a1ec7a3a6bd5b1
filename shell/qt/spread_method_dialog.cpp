// SPDX-License-Identifier: MIT
#include "shell/qt/spread_method_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/main_program.h"
#include "shell/spread_method.h"
#include "ui/colors.h"

namespace varno::shell {

namespace {
// Builds the point-spread method dialog from spreadMethodChoices, marks the stored method when it
// starts, and passes the user's pick to the MainProgram on OK. The constructor only lays out the
// controls; setupDialog reads the configuration, and command reacts to the buttons. The setting
// changes only through confirmSpreadMethod, so Cancel, which goes to the base dialog, leaves it as
// it was.
constexpr int ExampleId = 100;
constexpr int WinnerLabelId = 99;
constexpr int ExplanationOffset = 100; // explanation of radio r has id r + 100
} // namespace

SpreadMethodDialog::SpreadMethodDialog(QWidget* parent, MainProgram& program, UserPort& port)
    : ui::Dialog(parent, SpreadMethodCaption), program_(program), port_(port) {
    auto* layout = new QVBoxLayout(this);
    // The example wraps over the explanations' width rather than widening the dialog past
    // a small screen.
    QLabel* example = addStatic(ExampleId, SpreadMethodExample, ui::Align::Center);
    example->setWordWrap(true);
    layout->addWidget(example);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(addStatic(WinnerLabelId, SpreadMethodWinnerLabel));
    auto* grid = new QGridLayout;
    int row = 0;
    for (const SpreadMethodChoice& choice : spreadMethodChoices()) {
        QRadioButton* radio = addRadio(choice.radioId, choice.label);
        radio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(radio, row, 0, Qt::AlignTop);
        // The explanation's id follows from its radio's: radio 103 gets explanation 203.
        QLabel* explanation = addStatic(choice.radioId + ExplanationOffset, choice.explanation);
        explanation->setWordWrap(true);
        explanation->setMinimumWidth(360);
        grid->addWidget(explanation, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton(cfgps_dlg::Ok, "&OK", true));
    buttons->addWidget(addButton(cfgps_dlg::Help, "&Help"));
    buttons->addWidget(addButton(cfgps_dlg::Cancel, "&Cancel"));
    layout->addLayout(buttons);
}

void SpreadMethodDialog::setupDialog() {
    ui::applyDialogColors(this, program_.config().colors);
    // A result of 0 means that no radio stands for the stored method; the dialog then starts with
    // none marked by this step.
    if (const int radio = radioForMethod(program_.config().spreadMethod))
        setChecked(radio, true);
    centerOnScreen();
}

void SpreadMethodDialog::command(int id) {
    switch (id) {
    case cfgps_dlg::Ok: {
        bool selected[4];
        // The four radios must have consecutive ids starting at Underdog, since index i is read
        // from radio Underdog + i.
        for (int i = 0; i < 4; ++i)
            selected[i] = isChecked(cfgps_dlg::Underdog + i);
        // A negative result means the radios gave no method; OK then closes the dialog and the
        // stored method stays.
        if (const int method = methodFromRadios(selected); method >= 0)
            program_.confirmSpreadMethod(method);
        end(cfgps_dlg::Ok);
        return;
    }
    case cfgps_dlg::Help:
        program_.showHelpTopic(cfgps_dlg::HelpTopic, port_);
        return;
    default:
        ui::Dialog::command(id);
    }
}

} // namespace varno::shell
