// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QValidator>

namespace ostavrin::qt {

// Keeps a box on one line as the core's rule has it (keptOnOneLine): of a
// text pasted or dropped in, what comes before its first line break. Every
// text is acceptable otherwise: the box's text is judged only when its
// phase begins.
class SingleLineValidator final : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace ostavrin::qt
