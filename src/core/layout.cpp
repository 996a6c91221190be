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
    return "From 0 to 2147483647 ms; 0 holds the " +
           std::string(signal::PhaseTable.at(*row.phase).name) + " phase (" + accessKeyName(row) +
           ")";
}

std::optional<char> accessKey(const ControlRow& row) {
    if (row.kind == ControlKind::CommandButton)
        return PressKey;
    if (row.kind != ControlKind::TextBox || !row.phase)
        return std::nullopt;
    return signal::PhaseTable.at(*row.phase).title.front();
}

std::string accessKeyName(const ControlRow& row) {
    const std::optional<char> key = accessKey(row);
    return key ? std::string("Alt+") + *key : std::string();
}

} // namespace ostavrin::window
