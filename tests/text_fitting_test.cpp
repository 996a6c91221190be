// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// How large the duration boxes' digits and the button's caption are drawn:
// the user's size unless the text needs less.

#include "core/text_fitting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace ostavrin::testing {
namespace {

// A font whose text is one pixel wide per character and point, and as
// tall as its size in points.
window::TextExtent measure(std::string_view text, double points) {
    return {static_cast<int>(static_cast<double>(text.size()) * points),
            static_cast<int>(std::ceil(points))};
}

struct Fit {
    const char* name;
    std::string text;
    double points; // at base 10, in 70 pixels
};

void PrintTo(const Fit& f, std::ostream* os) {
    *os << f.name;
}

class DurationPoints : public ::testing::TestWithParam<Fit> {};

TEST_P(DurationPoints, TheUsersSizeUnlessTheTextNeedsLessButNeverBelowTenDigits) {
    EXPECT_EQ(window::durationPoints(10, {70, 20}, GetParam().text, measure), GetParam().points);
}

// Eleven characters ("+" and ten digits) fit in 70 pixels at 6 points; a
// box 20 pixels tall takes up to 20 points, one 8 pixels tall 8.
INSTANTIATE_TEST_SUITE_P(TextFitting, DurationPoints,
                         ::testing::Values(Fit{"fits", "3000", 10}, Fit{"seven_fit", "1234567", 10},
                                           Fit{"nine_shrink", "123456789", 7.5},
                                           Fit{"longer_scrolls", "12345678901234", 6},
                                           Fit{"pasted", std::string(100000, '7'), 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFitting, ABoxTooLowForTheUsersSizeTakesTheTallestThatFits) {
    EXPECT_EQ(window::durationPoints(10, {70, 8}, "3000", measure), 8);
}

TEST(TextFitting, CaptionsShrinkOnlyAsFarAsTheyNeed) {
    EXPECT_EQ(window::captionPoints(8, {90, 20}, measure), 8);   // "Start Timer": 88 pixels
    EXPECT_EQ(window::captionPoints(10, {90, 20}, measure), 8);  // 110 pixels at 10 points
    EXPECT_EQ(window::captionPoints(10, {100, 20}, measure), 9); // 99 pixels at 9
    EXPECT_EQ(window::captionPoints(10, {200, 7}, measure), 7);  // as tall as the button lets
}

} // namespace
} // namespace ostavrin::testing
