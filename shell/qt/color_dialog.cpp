// SPDX-License-Identifier: MIT
#include "shell/qt/color_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/main_program.h"
#include "ui/colors.h"

namespace varno::shell {

// Lets the user choose colours for three kinds of surface and see them in sample panes first. The
// model starts from a copy of the program's colours, and command() routes each button: a colour
// choice changes the model and repaints the panes, OK hands the working colours to the program,
// and other ids go to the base dialog. The program and the port are held by reference, so both
// must outlive the box.
ColorDialog::ColorDialog(QWidget* parent, MainProgram& program, UserPort& port)
    : ui::Dialog(parent, ColorDialogCaption), program_(program), port_(port),
      model_(program.config().colors) {
    auto* grid = new QGridLayout;
    const int samples[] = {color_dlg::MainSample, color_dlg::DialogSample, color_dlg::EditSample};
    for (int row = 0; row < 3; ++row) {
        const int sample = samples[row];
        QLabel* pane = addStatic(sample, colorControlText(sample), ui::Align::Center);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumSize(160, 48);
        pane->setFrameShape(QFrame::Box);
        pane->setAutoFillBackground(true);
        grid->addWidget(pane, row * 2, 0, 2, 1);
        // A pane's two buttons carry the ids right after its own, so the ids must stay in such
        // runs of three. The pane spans both button rows: pane 1 covers grid rows 2 and 3.
        grid->addWidget(addButton(sample + 1, colorControlText(sample + 1)), row * 2, 1);
        grid->addWidget(addButton(sample + 2, colorControlText(sample + 2)), row * 2 + 1, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton(color_dlg::Ok, "OK", true));
    buttons->addWidget(addButton(color_dlg::Help, "Help"));
    buttons->addWidget(addButton(color_dlg::Cancel, "Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void ColorDialog::setupDialog() {
    // The box itself wears the program's current colours; the working ones show in the panes
    // alone.
    ui::applyDialogColors(this, program_.config().colors);
    paintSamples();
    centerOnScreen();
}

void ColorDialog::paintSamples() {
    for (int sample : {color_dlg::MainSample, color_dlg::DialogSample, color_dlg::EditSample}) {
        const auto [background, text] = model_.samplePair(sample);
        QWidget* pane = control(sample);
        QPalette pal = pane->palette();
        pal.setColor(QPalette::Window, ui::toQColor(background));
        pal.setColor(QPalette::WindowText, ui::toQColor(text));
        pane->setPalette(pal);
        pane->update();
    }
}

void ColorDialog::command(int id) {
    switch (id) {
    case color_dlg::Ok:
        // The colours are handed over before end() finishes the dialog.
        program_.confirmColors(model_.working());
        end(color_dlg::Ok);
        return;
    case color_dlg::Help:
        program_.showHelpTopic(color_dlg::HelpTopic, port_);
        return;
    default:
        // Cancel has no case of its own: an id the model does not take goes on to the base class.
        if (model_.chooseColor(id, port_)) {
            paintSamples();
            return;
        }
        ui::Dialog::command(id);
    }
}

} // namespace varno::shell
