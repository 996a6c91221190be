// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "layout.h"

#include "core/phase_table.h"

namespace ostavrin::window {

std::string accessibleName(const ControlRow& row) {
    if (!row.phase)
        return std::string(row.accessibleName);
    const std::string title(signal::PhaseTable.at(*row.phase).title);
    return row.kind == ControlKind::TextBox ? title + " duration (ms)" : title + " lamp";
}

std::string toolTip(const ControlRow& row) {
    if (row.kind != ControlKind::TextBox || !row.phase)
        return {};
    return std::string(signal::PhaseTable.at(*row.phase).title) +
           " phase duration, in milliseconds";
}

} // namespace ostavrin::window
