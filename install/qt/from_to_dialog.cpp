// SPDX-License-Identifier: MIT
#include "install/qt/from_to_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "install/install_texts.h"
#include "install/qt/installer_icon.h"
#include "install/qt/qt_text.h"

namespace varno::install {

namespace {

// Builds the dialog that asks for the source and target folders, with each path in an edit field
// prepared by pathEdit. The caller passes the proposed paths to the constructor, runs the dialog
// and reads the edited ones through the getters once it was accepted. Nothing here checks the
// paths. The fields and buttons carry their numeric ids as object names.
QLineEdit* pathEdit(int id, const std::string& path) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::number(id));
    // The field holds 127 characters; a longer path this system already gives (a medium
    // deep in a build folder) is shown whole rather than cut into another folder's name.
    const QString text = toQt(path);
    // A 200-character path raises a smaller limit to 200, as setText would cut it otherwise.
    edit->setMaxLength(std::max<int>(PathFieldLength, int(text.size())));
    edit->setText(text);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 48);
    return edit;
}

} // namespace

FromToDialog::FromToDialog(QWidget* parent, const std::string& sourceDir,
                           const std::string& targetDir)
    : QDialog(parent), source_(pathEdit(SourceEditId, sourceDir)),
      target_(pathEdit(TargetEditId, targetDir)) {
    setWindowTitle(toQt(InstallCaption));
    auto* grid = new QGridLayout(this);
    auto* sourceLabel = new QLabel(toQt(SourceLabel));
    auto* targetLabel = new QLabel(toQt(TargetLabel));
    // An & shortcut in a label's text moves the focus to its buddy.
    sourceLabel->setBuddy(source_);
    targetLabel->setBuddy(target_);
    grid->addWidget(installerIconLabel(32), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(sourceLabel, 0, 1);
    // Adding a field to the grid makes the dialog its parent; until then it has none.
    grid->addWidget(source_, 0, 2);
    grid->addWidget(targetLabel, 1, 1);
    grid->addWidget(target_, 1, 2);

    auto* ok = new QPushButton(toQt(OkButton));
    ok->setObjectName(QString::number(OkId));
    ok->setDefault(true);
    auto* cancel = new QPushButton(toQt(CancelButton));
    cancel->setObjectName(QString::number(CancelId));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Typing at once replaces the whole proposed source path.
    source_->setFocus();
    source_->selectAll();
}

std::string FromToDialog::sourceDir() const {
    return fromQt(source_->text());
}
std::string FromToDialog::targetDir() const {
    return fromQt(target_->text());
}

} // namespace varno::install
