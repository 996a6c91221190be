// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace ostavrin::window {

// The three lamps as a group of radio buttons inside the housing.

// The lamps' rows of the layout table from the top of the housing down: the
// order of the group, which gives each lamp its place in it.
inline constexpr auto LampsFromTop = [] {
    std::array<std::size_t, signal::PhaseTable.size()> lamps{};
    std::size_t count = 0;
    for (std::size_t row = 0; row < LayoutTable.size(); ++row)
        if (LayoutTable[row].kind == ControlKind::PictureBox && LayoutTable[row].phase)
            lamps[count++] = row;
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && LayoutTable[lamps[j]].top < LayoutTable[lamps[j - 1]].top;
             --j)
            std::swap(lamps[j], lamps[j - 1]);
    return lamps;
}();

// The housing's row, which holds the group.
inline constexpr std::size_t HousingRow = [] {
    for (std::size_t row = 0; row < LayoutTable.size(); ++row)
        if (LayoutTable[row].kind == ControlKind::PictureBox && !LayoutTable[row].phase)
            return row;
    return LayoutTable.size();
}();

enum class Arrow { Up, Down, Left, Right };

// An arrow key pressed on the lamp of `row` (with any modifier: see
// keyMeaning): as in a radio group, Up and Left go to the lamp above, Down and Right to the one
// below, and past the top or the bottom nothing happens. Gives the row the focus goes to, if any;
// `enabled` tells whether a lamp can take the focus. An arrow on anything but a lamp is not the
// group's.
std::optional<std::size_t> arrowTarget(std::size_t row, Arrow arrow,
                                       const std::function<bool(std::size_t row)>& enabled);
bool isLamp(std::size_t row);

// A step of an arrow key along the group, as places in LampsFromTop (the
// rule arrowTarget applies): Up and Left to the place above, Down and Right
// to the one below; nothing past the top or the bottom.
constexpr std::optional<std::size_t> placeAfter(std::size_t place, Arrow arrow) {
    if (arrow == Arrow::Up || arrow == Arrow::Left)
        return place > 0 ? std::optional<std::size_t>(place - 1) : std::nullopt;
    return place + 1 < LampsFromTop.size() ? std::optional<std::size_t>(place + 1) : std::nullopt;
}

// The focus ring the housing draws around the lamp that has the focus, in
// pixels at 96 dpi: its width, and the gap of the housing's black between it
// and the lamp.
inline constexpr int FocusRingWidth = 2;
inline constexpr int FocusRingGap = 1;

// The same at `dpi`: how far its outer edge lies beyond the lamp's on every
// side, and its width.
struct FocusRing {
    int outset, width;
};
constexpr FocusRing focusRing(int dpi) {
    const auto scaled = [dpi](int pixels) { return std::max(1, (pixels * dpi + 48) / 96); };
    return {scaled(FocusRingGap + FocusRingWidth), scaled(FocusRingWidth)};
}

} // namespace ostavrin::window
