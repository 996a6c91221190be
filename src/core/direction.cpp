// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "direction.h"

namespace ostavrin::window {

Direction directionOf(const texts::Language& language) {
    return language.rightToLeft ? Direction::RightToLeft : Direction::LeftToRight;
}

int clientWidth(int dpi) {
    return toPixels(Form1Window.clientWidth, dpi);
}

PixelRect controlPlace(const ControlRow& row, int dpi, Direction direction) {
    const PixelRect place{toPixels(row.left, dpi), toPixels(row.top, dpi), toPixels(row.width, dpi),
                          toPixels(row.height, dpi)};
    if (direction == Direction::LeftToRight)
        return place;
    // Subtracts the scaled right edge from the scaled width instead of scaling mirrored layout
    // units, so that no second rounding shifts an edge: in a client area 300 pixels wide, a place
    // at 20 that is 50 wide starts at 300 - 70 = 230.
    return {clientWidth(dpi) - place.right(), place.top, place.width, place.height};
}

Direction textDirection(const ControlRow& row, Direction window) {
    return row.kind == ControlKind::TextBox ? Direction::LeftToRight : window;
}

} // namespace ostavrin::window
