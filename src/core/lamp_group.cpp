// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_group.h"

#include <algorithm>

namespace ostavrin::window {

bool isLamp(std::size_t row) {
    return std::find(LampsFromTop.begin(), LampsFromTop.end(), row) != LampsFromTop.end();
}

std::optional<std::size_t> arrowTarget(std::size_t row, Arrow arrow,
                                       const std::function<bool(std::size_t row)>& enabled) {
    const auto at = std::find(LampsFromTop.begin(), LampsFromTop.end(), row);
    if (at == LampsFromTop.end())
        return std::nullopt;
    const bool up = arrow == Arrow::Up || arrow == Arrow::Left;
    if (up ? at == LampsFromTop.begin() : at + 1 == LampsFromTop.end())
        return std::nullopt;
    const std::size_t next = *(up ? at - 1 : at + 1);
    if (!enabled(next))
        return std::nullopt;
    return next;
}

} // namespace ostavrin::window
