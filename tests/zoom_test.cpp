// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The zoom: the steps Ctrl+Plus and Ctrl+Minus move through, the zoom read
// back from the settings, and the factor the layout is drawn at.

#include "core/zoom.h"

#include <gtest/gtest.h>

namespace ostavrin::testing {
namespace {

struct Step {
    int from, in, out;
};

TEST(Zoom, StepsStopAtTheEndsAndSnapBetweenSteps) {
    const Step steps[] = {
        {100, 125, 100}, {125, 150, 100}, {275, 300, 250},
        {300, 300, 275}, {110, 125, 100}, // a zoom between steps moves to the next one either way
        {50, 100, 100},  {400, 300, 300},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(window::zoomedIn(s.from), s.in) << s.from;
        EXPECT_EQ(window::zoomedOut(s.from), s.out) << s.from;
    }
}

TEST(Zoom, OnlyAStepIsReadBack) {
    const std::pair<long long, int> stored[] = {
        {100, 100}, {175, 175}, {300, 300},  {0, 100},
        {160, 100}, {325, 100}, {-125, 100}, {4294967396LL, 100}, // 2^32 + 100 is not 100
    };
    for (const auto& [value, zoom] : stored)
        EXPECT_EQ(window::storedZoom(value), zoom) << value;
}

TEST(Zoom, TheLayoutGrowsWithALargerFontAndTheZoomButNeverShrinks) {
    const struct {
        double points;
        int zoom;
        double scale;
    } scales[] = {
        {9, 100, 1.0}, {8, 100, 1.0},  {18, 100, 2.0},
        {9, 250, 2.5}, {6, 125, 1.25}, {13.5, 200, 3.0},
    };
    for (const auto& s : scales)
        EXPECT_DOUBLE_EQ(window::layoutScale(s.points, s.zoom), s.scale)
            << s.points << " points at " << s.zoom << " %";
}

} // namespace
} // namespace ostavrin::testing
