// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// How large the window is drawn. Its layout is scaled as a density scales
// it: by the ratio of the user's font to the default font (never below 1),
// and by the user's zoom, in percent, which Ctrl+Plus and Ctrl+Minus move
// through ZoomSteps and Ctrl+0 sets back to 100. At the default font and
// 100 % the layout is the stored one, pixel for pixel.
namespace ostavrin::window {

inline constexpr double DefaultFontPoints = 9.0;
inline constexpr std::array<int, 9> ZoomSteps{100, 125, 150, 175, 200, 225, 250, 275, 300};
inline constexpr int NoZoom = 100;

// The next step up or down from `percent`, or the last step.
int zoomedIn(int percent);
int zoomedOut(int percent);
// A zoom read back from the settings: a step as it is, anything else 100.
int storedZoom(long long percent);

// The factor the layout's pixels are multiplied by.
double layoutScale(double fontPoints, int zoomPercent);

// A size in pixels.
struct PixelSize {
    int width, height;
};
// The largest zoom step at which the window fits `room` (the screen's work
// area): its client area laid out at `screenDpi` scaled by layoutScale, and
// `frame` more around it; NoZoom where none does, as nothing smaller is drawn.
int largestZoom(PixelSize room, PixelSize frame, int screenDpi, double fontPoints);

} // namespace ostavrin::window
