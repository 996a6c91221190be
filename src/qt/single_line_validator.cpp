// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "single_line_validator.h"
#include "qt/core_names.h"

#include "core/single_line.h"

#include <string_view>

namespace ostavrin::qt {

// Cuts the input in place to what keptOnOneLine keeps and carries the cursor along, converting
// between QString's UTF-16 positions and the core's UTF-8 byte offsets.
QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    const QByteArray text = input.toUtf8();
    // With "é" before the cursor, pos 1 becomes byte offset 2; the step below converts back.
    const auto end = static_cast<std::size_t>(input.left(pos).toUtf8().size());
    const window::EditedLine kept =
        window::keptOnOneLine(std::string_view(text.constData(), std::size_t(text.size())), end);
    if (kept.text.size() != std::size_t(text.size())) {
        input = QString::fromStdString(kept.text);
        pos = static_cast<int>(
            QString::fromUtf8(kept.text.data(), static_cast<qsizetype>(kept.cursor)).size());
    }
    return Acceptable;
}

} // namespace ostavrin::qt
