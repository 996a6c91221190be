// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "layout.h"

#include "core/access_key.h"
#include "core/phase_table.h"
#include "core/texts.h"

#include <cstdint>
#include <limits>

namespace ostavrin::window {

std::string accessibleName(const ControlRow& row) {
    if (!row.phase)
        return std::string(row.accessibleName);
    const signal::Phase& phase = signal::PhaseTable.at(*row.phase);
    // The phase is named by its English name, which stays the same in every language, as catalogue
    // keys such as "StatusRunning.green" need; the title put into the sentence follows the chosen
    // language.
    return texts::fillFor(row.kind == ControlKind::TextBox ? texts::DurationBoxName
                                                           : texts::LampName,
                          phase.name.english, {{"Phase", phase.title}});
}

std::string toolTip(const ControlRow& row) {
    if (row.kind != ControlKind::TextBox || !row.phase)
        return {};
    const signal::Phase& phase = signal::PhaseTable.at(*row.phase);
    // The longest duration shown is 2147483647, the largest value textToInt32 can return, written
    // as plain digits without separators.
    return texts::fillFor(texts::DurationBoxTip, phase.name.english,
                          {{"phase", phase.name},
                           {"longest", std::to_string(std::numeric_limits<std::int32_t>::max())},
                           {"key", accessKeyName(row)}});
}

} // namespace ostavrin::window
