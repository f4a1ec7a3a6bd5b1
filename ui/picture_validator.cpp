// SPDX-License-Identifier: MIT
#include "ui/picture_validator.h"

#include "ui/text_codec.h"

namespace varno::ui {

// Carries a field's text to the byte-wise mask and writes the shown form back; text the codec
// cannot represent is refused before conversion.
QValidator::State PictureValidator::validate(QString& input, int&) const {
    if (!representable(input))
        return Invalid;
    std::string shown;
    switch (mask_.check(fromQString(input), &shown)) {
    case PictureMask::Fit::Complete:
        input = toQString(shown);
        return Acceptable;
    case PictureMask::Fit::Partial:
        input = toQString(shown);
        return Intermediate;
    case PictureMask::Fit::Refused:
        break;
    }
    return Invalid;
}

// With a malformed picture this holds for every representable text.
bool PictureValidator::isComplete(const QString& text) const {
    return representable(text) && mask_.isComplete(fromQString(text));
}

} // namespace varno::ui
