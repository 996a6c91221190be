// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "zoom.h"

#include "core/layout.h"

#include <algorithm>
#include <cmath>

namespace ostavrin::window {

// Relies on ZoomSteps being in ascending order: the first step above `percent` is then the
// nearest, so 110 gives 125, while 300 stays 300.
int zoomedIn(int percent) {
    for (const int step : ZoomSteps)
        if (step > percent)
            return step;
    return ZoomSteps.back();
}

int zoomedOut(int percent) {
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < percent)
            return *step;
    return ZoomSteps.front();
}

// Compares as long long, so an oversized stored number cannot wrap into a valid step.
int storedZoom(long long percent) {
    for (const int step : ZoomSteps)
        if (step == percent)
            return step;
    return NoZoom;
}

double layoutScale(double fontPoints, int zoomPercent) {
    return std::max(1.0, fontPoints / DefaultFontPoints) * zoomPercent / NoZoom;
}

int largestZoom(PixelSize room, PixelSize frame, int screenDpi, double fontPoints) {
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
        const int dpi = static_cast<int>(std::lround(screenDpi * layoutScale(fontPoints, *step)));
        if (toPixels(Form1Window.clientWidth, dpi) + frame.width <= room.width &&
            toPixels(Form1Window.clientHeight, dpi) + frame.height <= room.height)
            return *step;
    }
    return NoZoom;
}

} // namespace ostavrin::window
