// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Where the report opens: beside the window, clear of the lamps and boxes,
// and of the failed box's row when nothing else is clear.

#include "core/report_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace ostavrin::testing {
namespace {

struct Placement {
    const char* name;
    window::ScreenRect client;
    int dpi;
    window::ScreenRect frame;
    window::ScreenRect screen;
    window::ScreenPoint expected; // of a 300 x 120 report
    std::optional<signal::BoxIndex> failed = std::nullopt;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class ReportPlace : public ::testing::TestWithParam<Placement> {};

// The window's client area is 442 x 377 at 96 dpi; the housing spans x 168
// to 241 and y 80 to 305, the boxes x 336 to 401.
TEST_P(ReportPlace, LeavesTheLampsAndBoxesInView) {
    const Placement& p = GetParam();
    const window::ScreenPoint place =
        window::reportPlace(p.client, p.dpi, p.frame, 300, 120, p.screen, p.failed);
    EXPECT_EQ(place.x, p.expected.x);
    EXPECT_EQ(place.y, p.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Report, ReportPlace,
                         ::testing::Values(Placement{"right_of_the_boxes",
                                                     {200, 98, 442, 377},
                                                     96,
                                                     {199, 70, 444, 406},
                                                     {0, 0, 1920, 1080},
                                                     {609, 178}},
                                           Placement{"left_of_the_housing",
                                                     {1300, 98, 442, 377},
                                                     96,
                                                     {1299, 70, 444, 406},
                                                     {0, 0, 1920, 1080},
                                                     {1160, 178}},
                                           Placement{"below_the_window",
                                                     {100, 98, 442, 377},
                                                     96,
                                                     {99, 70, 444, 406},
                                                     {0, 0, 800, 1080},
                                                     {99, 484}},
                                           Placement{"above_the_window",
                                                     {100, 500, 442, 377},
                                                     96,
                                                     {99, 472, 444, 406},
                                                     {0, 0, 800, 900},
                                                     {99, 344}},
                                           Placement{"nowhere_clear",
                                                     {0, 28, 442, 377},
                                                     96,
                                                     {0, 0, 442, 405},
                                                     {0, 0, 500, 420},
                                                     {200, 108}},
                                           // The red row spans y 124 to 173 on the screen,
                                           // the green row 268 to 317.
                                           Placement{"nowhere_clear_but_below_the_red_row",
                                                     {0, 28, 442, 377},
                                                     96,
                                                     {0, 0, 442, 405},
                                                     {0, 0, 500, 420},
                                                     {176, 181},
                                                     signal::BoxIndex{2}},
                                           Placement{"nowhere_clear_but_above_the_green_row",
                                                     {0, 28, 442, 377},
                                                     96,
                                                     {0, 0, 442, 405},
                                                     {0, 0, 500, 420},
                                                     {176, 140},
                                                     signal::BoxIndex{0}},
                                           Placement{"twice_the_density",
                                                     {400, 196, 884, 754},
                                                     192,
                                                     {398, 140, 888, 812},
                                                     {0, 0, 3840, 2160},
                                                     {1218, 356}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostavrin::testing
