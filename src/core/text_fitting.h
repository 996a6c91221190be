// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/layout.h"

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
// The room for a caption on `button` laid out at `layoutDpi`, on every
// toolkit: its frame and padding take CaptionInset twips (4 pixels at 96
// dpi) on each side at the screen's `screenDpi`, as the toolkit draws them
// whatever the zoom and the user's font.
inline constexpr int CaptionInset = 60;
constexpr TextExtent captionRoom(const ControlRow& button, int layoutDpi, int screenDpi) {
    const int inset = 2 * toPixels(CaptionInset, screenDpi);
    return {toPixels(button.width, layoutDpi) - inset, toPixels(button.height, layoutDpi) - inset};
}
// The text of a duration box within `available` pixels; never smaller than
// any duration of up to ten digits and a sign needs: a longer text scrolls.
// A text of more than LongestMeasured bytes is not measured: however long,
// it is shown at that floor. A front-end need read no more of a box than
// LongestMeasured + 1 characters to fit it.
inline constexpr std::size_t LongestMeasured = 32;
double durationPoints(double base, TextExtent available, std::string_view text,
                      const Measure& measure);

} // namespace ostavrin::window
