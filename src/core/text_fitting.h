// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace ostavrin::window {

// The font size, in points, for text in a box or on the button: the user's
// `base` size where the text fits, smaller only as far as a text needs.
struct TextExtent {
    int width, height; // pixels: how far the text advances, how tall its ink is
};
using Measure = std::function<TextExtent(std::string_view text, double points)>;
// Both captions of the button within `available` pixels.
double captionPoints(double base, TextExtent available, const Measure& measure);
// The text of a duration box within `available` pixels; never smaller than
// any duration of up to ten digits and a sign needs: a longer text scrolls.
// A text of more than LongestMeasured bytes is not measured: however long,
// it is shown at that floor. A front-end need read no more of a box than
// LongestMeasured + 1 characters to fit it.
inline constexpr std::size_t LongestMeasured = 32;
double durationPoints(double base, TextExtent available, std::string_view text,
                      const Measure& measure);

} // namespace ostavrin::window
