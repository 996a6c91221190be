// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/direction.h"

#include <string>
#include <string_view>

namespace ostavrin::web {

// Text as HTML shows it, in an element or an attribute's value.
std::string escaped(std::string_view text);

// Text as the inside of a JSON string: quotes, backslashes and control
// characters escaped, everything else as it stands.
std::string jsonString(std::string_view text);

// The installed app's title bar and the browser's bar around the page: the
// window's grey.
inline constexpr char ThemeColour[] = "#f0f0f0";

// How high a box's or the button's place is as a finger finds it, in pixels
// at 100 %: 24 CSS pixels (25.3) even where the window is scaled down to fit
// a screen 320 pixels wide (320 / 442).
inline constexpr int FingerHeight = 35;

// The colour 0x00BBGGRR as CSS writes it: "#rrggbb".
std::string cssColour(unsigned colour);

// The button's caption as HTML: the access key marked in the caption ('&')
// underlined, the mark itself not shown.
std::string captionHtml(std::string_view marked);

// Where the control of `row` lies in the element that holds it (the housing
// for a lamp, Form1 for every other control), in CSS pixels, with the window
// lying in `direction`.
window::PixelRect elementPlace(const window::ControlRow& row, window::Direction direction);
// Where a box's finger area lies in Form1: across the box, FingerHeight high.
window::PixelRect hitAreaPlace(const window::ControlRow& row, window::Direction direction);

// The window's client area as the page's markup, lying left to right: Form1 and its controls
// from the layout table, each at its place in CSS pixels, with the names,
// descriptions and states a screen reader reads, and the status area.
std::string formMarkup();

} // namespace ostavrin::web
