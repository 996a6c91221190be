// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// What a duration box keeps of a text pasted into it: one line.

#include "core/single_line.h"

#include <gtest/gtest.h>

namespace ostavrin::testing {
namespace {

TEST(SingleLine, APasteKeepsWhatComesBeforeItsFirstLineBreak) {
    const struct {
        const char* text; // the box's text just after the paste
        std::size_t end;  // where the pasted text ended
        window::EditedLine kept;
    } rows[] = {
        {"250\n", 4, {"250", 3}},         // a spreadsheet's cell
        {"250\r\n", 5, {"250", 3}},       // from Windows
        {"1\n2\n3", 5, {"1", 1}},         // a column: its first row
        {"12[3\n4]56", 7, {"12[356", 4}}, // "[3", a break, "4]" pasted between "12" and "56"
        {"\n250", 4, {"", 0}},            // a leading break leaves nothing of the paste
        {"250\u2028", 6, {"250", 3}},     // a Unicode line separator
        {"25\u00850", 5, {"25", 2}},      // NEL
        {"2500", 4, {"2500", 4}},         // one line: as it is
        {"12\n", 99, {"12", 2}},          // an end past the text is its end
    };
    for (const auto& row : rows)
        EXPECT_EQ(window::keptOnOneLine(row.text, row.end), row.kept) << row.text;
}

} // namespace
} // namespace ostavrin::testing
