// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/language.h"
#include "core/layout.h"

namespace ostavrin::window {

// Which way the window lies: as its language is written. Right to left, the
// window is the mirror image of the left-to-right one across the width of
// its client area, control for control (the housing on the right, the boxes
// left of it, the button under them), and everything placed by the
// controls' places (the focus ring, the report) is mirrored with them. What
// the boxes hold stays left to right: a duration is written in digits 0 to 9
// whatever the language.
enum class Direction { LeftToRight, RightToLeft };

// The direction of a window in `language`.
Direction directionOf(const texts::Language& language);

// A rectangle in pixels of the client area, from its top-left corner.
struct PixelRect {
    int left, top, width, height;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The client area's width in pixels at `dpi`.
int clientWidth(int dpi);

// Where the control of `row` lies in the client area at `dpi`. Right to
// left, its pixels are those of the left-to-right place mirrored, so that
// the two windows match pixel for pixel at every density.
PixelRect controlPlace(const ControlRow& row, int dpi, Direction direction);

// The direction the control's own text runs in, and its toolkit lays it out
// in: a duration box is a left-to-right field in either window, its digits
// left to right; every other control follows the window.
Direction textDirection(const ControlRow& row, Direction window);

} // namespace ostavrin::window
