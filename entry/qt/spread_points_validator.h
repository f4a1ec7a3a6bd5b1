// SPDX-License-Identifier: MIT
#pragma once
// Refuses keystrokes after which a points box could no longer hold a spread.
#include <QValidator>

namespace varno::entry {

class SpreadPointsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace varno::entry
