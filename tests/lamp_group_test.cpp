// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The lamps as a radio group: their order, the arrow keys, the focus cue.

#include "core/lamp_group.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

namespace ostavrin::window {
namespace {

// The bounds-checked at() throws on a row outside the table, so a bad row fails the test instead
// of reading past the end.
std::string_view nameOf(std::size_t row) {
    return LayoutTable.at(row).name;
}

TEST(LampGroup, HoldsTheLampsFromTheTopInTheHousing) {
    std::vector<std::string_view> names;
    for (const std::size_t row : LampsFromTop)
        names.push_back(nameOf(row));
    EXPECT_EQ(names, (std::vector<std::string_view>{"Picture3", "Picture2", "Picture1"}));
    EXPECT_EQ(nameOf(HousingRow), "Picture4");
}

// Cases name their controls, so they still hold if the table's rows are reordered.
std::size_t rowOf(std::string_view name) {
    for (std::size_t row = 0; row < LayoutTable.size(); ++row)
        if (LayoutTable[row].name == name)
            return row;
    ADD_FAILURE() << "no row " << name;
    // ADD_FAILURE does not stop the test, so a value is still needed; one past the last row cannot
    // be mistaken for a real control.
    return LayoutTable.size();
}

struct ArrowCase {
    const char* from;
    Arrow arrow;
    const char* to; // nothing: the focus stays
};

TEST(LampGroup, ArrowsMoveUpAndDownTheSignalAndStopAtItsEnds) {
    // Picture1 is the lowest lamp: Up from it gives Picture2, Down gives nothing. The last three
    // cases start outside the lamps, where no arrow has a target.
    const std::vector<ArrowCase> cases{
        {"Picture1", Arrow::Up, "Picture2"},    {"Picture1", Arrow::Left, "Picture2"},
        {"Picture2", Arrow::Up, "Picture3"},    {"Picture3", Arrow::Up, nullptr},
        {"Picture3", Arrow::Left, nullptr},     {"Picture3", Arrow::Down, "Picture2"},
        {"Picture2", Arrow::Right, "Picture1"}, {"Picture1", Arrow::Down, nullptr},
        {"Picture1", Arrow::Right, nullptr},    {"Text1", Arrow::Up, nullptr},
        {"Command1", Arrow::Down, nullptr},     {"Picture4", Arrow::Down, nullptr},
    };
    const auto all = [](std::size_t) { return true; };
    for (const ArrowCase& c : cases) {
        const std::optional<std::size_t> to = arrowTarget(rowOf(c.from), c.arrow, all);
        // The null case is split off first because rowOf would build a string_view from the null
        // pointer, which is undefined.
        if (c.to == nullptr)
            EXPECT_EQ(to, std::nullopt) << c.from << " " << int(c.arrow);
        else
            EXPECT_EQ(to, rowOf(c.to)) << c.from << " " << int(c.arrow);
    }
    EXPECT_TRUE(isLamp(rowOf("Picture2")));
    EXPECT_FALSE(isLamp(rowOf("Picture4")));
    EXPECT_FALSE(isLamp(rowOf("Text2")));
}

TEST(LampGroup, ArrowsPassToNoLampThatCannotTakeTheFocus) {
    // With the middle lamp locked, Up from Picture1 must give nothing: the locked lamp is not
    // skipped to reach Picture3.
    const std::set<std::size_t> locked{rowOf("Picture2")};
    const auto enabled = [&](std::size_t row) { return !locked.contains(row); };
    EXPECT_EQ(arrowTarget(rowOf("Picture1"), Arrow::Up, enabled), std::nullopt);
    EXPECT_EQ(arrowTarget(rowOf("Picture3"), Arrow::Down, enabled), std::nullopt);
}

} // namespace
} // namespace ostavrin::window
