// SPDX-License-Identifier: MIT
#pragma once
// An edit field's validator from a picture mask: keystrokes that cannot lead to a
// match are refused, letters the picture shows in capitals are turned into capitals.
#include <QValidator>

#include "ui/picture_mask.h"

namespace varno::ui {

class PictureValidator : public QValidator {
    Q_OBJECT
public:
    PictureValidator(std::string_view picture, QObject* parent = nullptr)
        : QValidator(parent), mask_(picture) {}

    State validate(QString& input, int& pos) const override;
    const PictureMask& mask() const { return mask_; }
    // True when the text is a complete match of the picture.
    bool isComplete(const QString& text) const;

private:
    PictureMask mask_;
};

} // namespace varno::ui
