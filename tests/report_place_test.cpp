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

// One case of the two tables below, each rectangle written as left, top, width and height. The
// places have an order of choice: for each place but the first, the client area and screen are
// such that the earlier ones would run off the screen.
struct Placement {
    // Becomes the end of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores. The two tables may share names because their prefixes,
    // Report and Mirrored, differ.
    const char* name;
    window::ScreenRect client;
    // Scales the places in the client area and the gap beside them: at 192 the boxes end at 802
    // and the gap is 16, so x is 400 + 802 + 16 = 1218.
    int dpi;
    // Beside the lamps and boxes the expected place is counted from the client area; below and
    // above the window, from this outer frame: 70 + 406 + 8 gives y 484.
    window::ScreenRect frame;
    // Need not begin at 0: {1300, 0, 620, 1080} runs from x 1300 to 1920, so a report at x 1133
    // would be off it though not negative.
    window::ScreenRect screen;
    window::ScreenPoint expected; // of a 300 x 120 report
    // Counts from 0: 2 is the red row and 0 the green. It stands before direction, so a
    // right-to-left case with no failed box must write std::nullopt to reach that field.
    std::optional<signal::BoxIndex> failed = std::nullopt;
    window::Direction direction = window::Direction::LeftToRight;
};

// Has to stand in the namespace of Placement, where GoogleTest finds it by its argument; otherwise
// a failure would print the case as raw bytes.
void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class ReportPlace : public ::testing::TestWithParam<Placement> {};

// The window's client area is 442 x 377 at 96 dpi; the housing spans x 168
// to 241 and y 80 to 305, the boxes x 336 to 401.
TEST_P(ReportPlace, LeavesTheLampsAndBoxesInView) {
    const Placement& p = GetParam();
    // The report's size is fixed here and built into the expected places: another width or height
    // would move those counted back from an edge, such as 1300 + 168 - 8 - 300 = 1160. It is 300
    // by 120 at 192 dpi too.
    const window::ScreenPoint place =
        window::reportPlace(p.client, p.dpi, p.frame, 300, 120, p.screen, p.failed, p.direction);
    // A wrong x does not end the test, so y is checked as well.
    EXPECT_EQ(place.x, p.expected.x);
    EXPECT_EQ(place.y, p.expected.y);
}

// Right of the boxes, x is 200 + 401 + 8 = 609 and y the housing's top, 98 + 80 = 178. From 1300
// the report would end at 2009, past 1920, so it goes left. From 100 on a screen 800 wide, right
// ends at 809 and left begins at -40, hence below, or above at 472 - 8 - 120 = 344. With nothing
// clear, x is held to 500 - 300 = 200. Below the red row y is 173 + 8 = 181; below the green it
// would end at 445, past 420, hence above.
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

// Right to left, the client area at 96 dpi has the boxes at x 41 to 106,
// the housing at x 201 to 274 and y 80 to 305: the report opens 8 pixels
// left of the boxes, else right of the housing, else below or above the
// window flush with its right edge, else beside the failed phase's row.
constexpr auto RightToLeft = window::Direction::RightToLeft;
// Left of the boxes, x is 1300 + 41 - 8 - 300 = 1033; from 200 it would be -67, so the report goes
// right of the housing, 200 + 274 + 8 = 482. Below and above, the right edges meet: 1399 + 444 -
// 300 = 1543. With nothing clear, x would be -267 and is held to 0. By a failed row, 266 - 300 =
// -34 is held to 0 too, while from 100 it is 366 - 300 = 66.
INSTANTIATE_TEST_SUITE_P(
    Mirrored, ReportPlace,
    ::testing::Values(Placement{"left_of_the_boxes",
                                {1300, 98, 442, 377},
                                96,
                                {1299, 70, 444, 406},
                                {0, 0, 1920, 1080},
                                {1033, 178},
                                std::nullopt,
                                RightToLeft},
                      Placement{"right_of_the_housing",
                                {200, 98, 442, 377},
                                96,
                                {199, 70, 444, 406},
                                {0, 0, 1920, 1080},
                                {482, 178},
                                std::nullopt,
                                RightToLeft},
                      Placement{"below_the_window",
                                {1400, 98, 442, 377},
                                96,
                                {1399, 70, 444, 406},
                                {1300, 0, 620, 1080},
                                {1543, 484},
                                std::nullopt,
                                RightToLeft},
                      Placement{"above_the_window",
                                {1400, 500, 442, 377},
                                96,
                                {1399, 472, 444, 406},
                                {1300, 0, 620, 900},
                                {1543, 344},
                                std::nullopt,
                                RightToLeft},
                      Placement{"nowhere_clear",
                                {0, 28, 442, 377},
                                96,
                                {0, 0, 442, 405},
                                {0, 0, 500, 420},
                                {0, 108},
                                std::nullopt,
                                RightToLeft},
                      // The red row spans x 41 to 266 and y 124 to 173 on the screen, the
                      // green row y 268 to 317; the screen leaves the report x 0 to 200.
                      Placement{"nowhere_clear_but_below_the_red_row",
                                {0, 28, 442, 377},
                                96,
                                {0, 0, 442, 405},
                                {0, 0, 500, 420},
                                {0, 181},
                                signal::BoxIndex{2},
                                RightToLeft},
                      Placement{"nowhere_clear_but_above_the_green_row",
                                {0, 28, 442, 377},
                                96,
                                {0, 0, 442, 405},
                                {0, 0, 500, 420},
                                {0, 140},
                                signal::BoxIndex{0},
                                RightToLeft},
                      // A wider screen: the red row's right edge, less the report's width.
                      Placement{"nowhere_clear_but_below_the_red_row_flush_right",
                                {100, 28, 442, 377},
                                96,
                                {100, 0, 442, 405},
                                {0, 0, 600, 420},
                                {66, 181},
                                signal::BoxIndex{2},
                                RightToLeft},
                      Placement{"twice_the_density",
                                {400, 196, 884, 754},
                                192,
                                {398, 140, 888, 812},
                                {0, 0, 3840, 2160},
                                {166, 356},
                                std::nullopt,
                                RightToLeft}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostavrin::testing
