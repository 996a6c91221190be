// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_group.h"

#include <algorithm>

namespace ostavrin::window {

// Finds where an arrow key takes the focus among the lamps: a layout row becomes a place in
// LampsFromTop, is stepped, and becomes a row again.
bool isLamp(std::size_t row) {
    return std::find(LampsFromTop.begin(), LampsFromTop.end(), row) != LampsFromTop.end();
}

std::optional<std::size_t> arrowTarget(std::size_t row, Arrow arrow,
                                       const std::function<bool(std::size_t row)>& enabled) {
    const auto at = std::find(LampsFromTop.begin(), LampsFromTop.end(), row);
    if (at == LampsFromTop.end())
        return std::nullopt;
    const auto place = placeAfter(static_cast<std::size_t>(at - LampsFromTop.begin()), arrow);
    // A disabled neighbour ends the move instead of being skipped.
    if (!place || !enabled(LampsFromTop[*place]))
        return std::nullopt;
    return LampsFromTop[*place];
}

} // namespace ostavrin::window
