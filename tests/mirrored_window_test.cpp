// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The window lying right to left: its controls' places in pixels, and the
// language that lays it out so. Its report's place: report_place_test.cpp.

#include "core/direction.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::window {

void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

using window::Direction;

const ControlRow& rowNamed(std::string_view name) {
    for (const ControlRow& row : LayoutTable)
        if (row.name == name)
            return row;
    ADD_FAILURE() << "no row " << name;
    return LayoutTable[0];
}

struct Mirrored {
    const char* name;
    int dpi;
    PixelRect leftToRight, rightToLeft;
};

void PrintTo(const Mirrored& m, std::ostream* os) {
    *os << m.name << " at " << m.dpi << " dpi";
}

class MirroredPlaces : public ::testing::TestWithParam<Mirrored> {};

// The client area is 442 pixels wide at 96 dpi, 884 at 192 and 552 at 120,
// where the twips of the table fall between pixels: the right-to-left
// places are still the left-to-right ones' mirror image, to the pixel.
TEST_P(MirroredPlaces, AreTheLeftToRightPlacesMirroredAcrossTheClientArea) {
    const Mirrored& m = GetParam();
    const ControlRow& row = rowNamed(m.name);
    EXPECT_EQ(controlPlace(row, m.dpi, Direction::LeftToRight), m.leftToRight);
    EXPECT_EQ(controlPlace(row, m.dpi, Direction::RightToLeft), m.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Direction, MirroredPlaces,
    ::testing::Values(Mirrored{"Picture4", 96, {168, 80, 73, 225}, {201, 80, 73, 225}},
                      Mirrored{"Picture3", 96, {176, 96, 57, 49}, {209, 96, 57, 49}},
                      Mirrored{"Picture2", 96, {176, 168, 57, 49}, {209, 168, 57, 49}},
                      Mirrored{"Picture1", 96, {176, 240, 57, 49}, {209, 240, 57, 49}},
                      Mirrored{"Text3", 96, {336, 112, 65, 19}, {41, 112, 65, 19}},
                      Mirrored{"Text2", 96, {336, 184, 65, 19}, {41, 184, 65, 19}},
                      Mirrored{"Text1", 96, {336, 264, 65, 19}, {41, 264, 65, 19}},
                      Mirrored{"Command1", 96, {336, 320, 65, 25}, {41, 320, 65, 25}},
                      Mirrored{"Picture4", 192, {336, 160, 146, 450}, {402, 160, 146, 450}},
                      Mirrored{"Picture1", 192, {352, 480, 114, 98}, {418, 480, 114, 98}},
                      Mirrored{"Text2", 192, {672, 368, 130, 38}, {82, 368, 130, 38}},
                      Mirrored{"Command1", 192, {672, 640, 130, 50}, {82, 640, 130, 50}},
                      Mirrored{"Picture4", 120, {210, 100, 91, 281}, {251, 100, 91, 281}},
                      Mirrored{"Picture2", 120, {220, 210, 71, 61}, {261, 210, 71, 61}},
                      Mirrored{"Text1", 120, {420, 330, 81, 23}, {51, 330, 81, 23}},
                      Mirrored{"Command1", 120, {420, 400, 81, 31}, {51, 400, 81, 31}}),
    [](const auto& info) {
        return std::string(info.param.name) + "_" + std::to_string(info.param.dpi);
    });

// The window lies as the language it speaks is written: a right-to-left
// language the program has no catalogue for is spoken, and laid out, as
// English.
TEST(Direction, FollowsTheLanguageChosen) {
    const struct {
        const char* asked;
        Direction direction;
    } cases[] = {
        {"ar_EG.UTF-8", Direction::RightToLeft}, {"ar", Direction::RightToLeft},
        {"de_DE.UTF-8", Direction::LeftToRight}, {"C", Direction::LeftToRight},
        {"yi", Direction::LeftToRight},
    };
    for (const auto& [asked, direction] : cases) {
        const std::vector<std::string> preferences{asked};
        EXPECT_EQ(directionOf(texts::chooseLanguage(preferences)), direction) << asked;
        EXPECT_EQ(directionOf(texts::language()), direction) << asked;
    }
    texts::chooseLanguage(std::vector<std::string>{});
    EXPECT_EQ(directionOf(texts::language()), Direction::LeftToRight);
}

TEST(Direction, TheClientAreaKeepsItsWidth) {
    EXPECT_EQ(clientWidth(96), 442);
    EXPECT_EQ(clientWidth(192), 884);
    EXPECT_EQ(clientWidth(120), 552);
}

// The boxes' durations read left to right in either window; the button's
// caption and the lamps follow the window.
TEST(Direction, OnlyTheDurationBoxesStayLeftToRight) {
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        EXPECT_EQ(textDirection(rowNamed(name), Direction::RightToLeft), Direction::LeftToRight)
            << name;
        EXPECT_EQ(textDirection(rowNamed(name), Direction::LeftToRight), Direction::LeftToRight)
            << name;
    }
    for (const char* name : {"Command1", "Picture1", "Picture4"}) {
        EXPECT_EQ(textDirection(rowNamed(name), Direction::RightToLeft), Direction::RightToLeft)
            << name;
        EXPECT_EQ(textDirection(rowNamed(name), Direction::LeftToRight), Direction::LeftToRight)
            << name;
    }
}

} // namespace
} // namespace ostavrin::window
