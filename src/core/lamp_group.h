// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/layout.h"
#include "core/phase_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

// The lamps as one group on their housing, as every front-end shows them:
// their order, the arrow keys that move the focus among them, when the ring
// around the focused lamp shows, and where it is drawn.
namespace ostavrin::window {

// The lamps from the top of the housing down: the order of the group for a
// screen reader, and of the arrow keys.
inline constexpr std::array<signal::LampIndex, signal::PhaseTable.size()> LampsFromTop = [] {
    std::array<std::size_t, signal::PhaseTable.size()> rows{};
    std::size_t count = 0;
    for (std::size_t row = 0; row < LayoutTable.size(); ++row)
        if (LayoutTable[row].kind == ControlKind::PictureBox && LayoutTable[row].phase)
            rows[count++] = row;
    std::sort(rows.begin(), rows.end(),
              [](std::size_t a, std::size_t b) { return LayoutTable[a].top < LayoutTable[b].top; });
    std::array<signal::LampIndex, signal::PhaseTable.size()> lamps{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        lamps[i] = *LayoutTable[rows[i]].phase;
    return lamps;
}();

// As in a group of radio buttons: up and left go to the lamp above, down and
// right to the one below; at the top or the bottom nothing happens. Given
// and answered as places in LampsFromTop.
enum class Arrow { Up, Down, Left, Right };
constexpr std::optional<std::size_t> placeAfter(std::size_t place, Arrow arrow) {
    if (arrow == Arrow::Up || arrow == Arrow::Left)
        return place > 0 ? std::optional<std::size_t>(place - 1) : std::nullopt;
    return place + 1 < LampsFromTop.size() ? std::optional<std::size_t>(place + 1) : std::nullopt;
}

// Whether the ring around the focused lamp shows: once the keyboard is used
// (a key other than a modifier alone, or a focus moved by Tab or an access
// key), until the mouse is (a press, or a focus moved by a click). Where
// the system asks for focus cues always, they always show.
enum class CueInput { Key, Modifier, KeyboardFocus, MousePress, MouseFocus, Other };
constexpr bool focusCueAfter(bool shown, CueInput input) {
    switch (input) {
    case CueInput::Key:
    case CueInput::KeyboardFocus:
        return true;
    case CueInput::MousePress:
    case CueInput::MouseFocus:
        return false;
    case CueInput::Modifier:
    case CueInput::Other:
        break;
    }
    return shown;
}

// The ring around the focused lamp, drawn by the housing: `width` pixels
// wide, a pixel of the housing's black away from the lamp, so that it stands
// apart from a lit lamp of any colour. `outset` is how far its outer edge
// lies beyond the lamp's on every side, at `dpi`.
struct FocusRing {
    int outset, width;
};
constexpr FocusRing focusRing(int dpi) {
    const auto scaled = [dpi](int pixels) { return std::max(1, (pixels * dpi + 48) / 96); };
    constexpr int Gap = 1, Width = 2; // pixels at 96 dpi
    return {scaled(Gap + Width), scaled(Width)};
}

} // namespace ostavrin::window
