// SPDX-License-Identifier: MIT
#pragma once
// A combo box that tells when its list opens and closes, which some dialogs act on.
#include <QComboBox>

namespace varno::ui {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
    void showPopup() override {
        emit droppedDown();
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        emit closedUp();
    }

signals:
    void droppedDown();
    void closedUp();
};

} // namespace varno::ui
