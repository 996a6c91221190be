// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The most the window may be zoomed on a screen: the window, its frame
// with it, fits the screen's work area.

#include "core/zoom.h"

#include <gtest/gtest.h>

namespace ostavrin::testing {
namespace {

TEST(ZoomFit, TheLargestStepWhoseWindowFitsTheWorkArea) {
    // A frame of 10 x 30 pixels around the client area, 442 x 377 at 100 %.
    const window::PixelSize frame{10, 30};
    const struct {
        window::PixelSize room;
        int dpi;
        double points;
        int largest;
    } rows[] = {
        {{1280, 1024}, 96, 9, 250}, // at 275 % the window is 1036 pixels high
        {{1366, 728}, 96, 9, 175},  // 1366 x 768 less a task bar: 200 % is 784 high
        {{2400, 1600}, 96, 9, 300},          {{400, 300}, 96, 9, 100}, // nothing fits: unzoomed
        {{1280, 1024}, 96, 18, 125},         // a font twice the default doubles the layout
        {{2560, 2048}, 192, 9, 250},         // the same screen at twice the density
        {{1105 + 10, 942 + 30}, 96, 9, 250}, // exactly the size at 250 %
        {{1105 + 9, 942 + 30}, 96, 9, 225},
    };
    for (const auto& row : rows)
        EXPECT_EQ(window::largestZoom(row.room, frame, row.dpi, row.points), row.largest)
            << row.room.width << " x " << row.room.height << " at " << row.dpi << " dpi, "
            << row.points << " pt";
}

} // namespace
} // namespace ostavrin::testing
