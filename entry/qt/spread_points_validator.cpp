// SPDX-License-Identifier: MIT
#include "entry/qt/spread_points_validator.h"

#include "entry/spread_entry.h"
#include "ui/text_codec.h"

namespace varno::entry {

// Grades the text of a points box, testing for a complete spread first; only text that cannot even
// become one is Invalid.
QValidator::State SpreadPointsValidator::validate(QString& input, int&) const {
    const std::string text = ui::fromQString(input);
    if (spreadPointsComplete(text))
        return Acceptable;
    return spreadPointsPossible(text) ? Intermediate : Invalid;
}

} // namespace varno::entry
