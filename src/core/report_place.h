// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/direction.h"
#include "core/phase_table.h"

#include <optional>

namespace ostavrin::window {

// Where the report opens, in screen pixels: beside the signal, clear of the
// lamps and the duration boxes, or else below or above the window; where none
// of these is on the screen, clear at least of the lamp and the box of the
// failed phase, over the other phases' rows. In a window that lies right to
// left the rule is its mirror image: left of the boxes, else right of the
// housing, else below or above the window from its right edge.
struct ScreenRect {
    int left, top, width, height;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
struct ScreenPoint {
    int x, y;
    friend bool operator==(ScreenPoint, ScreenPoint) = default;
};
// `client`: the window's client area on the screen, at `dpi`; `frame`: the
// whole window with its title bar; `screen`: the screen's work area;
// `failed`: the box the report names, if any; `direction`: the window's.
ScreenPoint reportPlace(ScreenRect client, int dpi, ScreenRect frame, int reportWidth,
                        int reportHeight, ScreenRect screen,
                        std::optional<signal::BoxIndex> failed = std::nullopt,
                        Direction direction = Direction::LeftToRight);

} // namespace ostavrin::window
