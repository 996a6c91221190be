// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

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

// The window's client area as the page's markup: Form1 and its controls
// from the layout table, each at its place in CSS pixels, with the names,
// descriptions and states a screen reader reads, and the status area.
std::string formMarkup();

} // namespace ostavrin::web
