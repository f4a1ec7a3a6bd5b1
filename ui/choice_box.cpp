// SPDX-License-Identifier: MIT
#include "ui/choice_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace varno::ui {

// Builds a column of the request's text lines, a sunken rule and a centred button row, and keeps
// the button ids so that a later command can be checked against them before it ends the dialog;
// the request's first button becomes the default.
ChoiceBox::ChoiceBox(const ChoiceDialog& request, QWidget* parent)
    : Dialog(parent, request.caption) {
    setObjectName(QString::fromStdString(request.name));
    auto* layout = new QVBoxLayout(this);
    int lineId = -1; // the lines have no ids of their own
    for (const std::string& line : request.lines)
        layout->addWidget(addStatic(lineId--, line, Align::Center));
    auto* row = new QHBoxLayout;
    row->addStretch();
    bool first = true;
    for (const auto& [id, caption] : request.buttons) {
        row->addWidget(addButton(id, caption, first));
        buttonIds_.push_back(id);
        first = false;
    }
    row->addStretch();
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator);
    layout->addLayout(row);
}

void ChoiceBox::command(int id) {
    // Id 2 ends the dialog even when no button carries it; other ids without a button are ignored.
    if (std::find(buttonIds_.begin(), buttonIds_.end(), id) != buttonIds_.end() || id == 2)
        end(id);
}

} // namespace varno::ui
