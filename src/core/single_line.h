// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostavrin::window {

// A duration box holds one line. Of a text pasted or dropped into it, it
// keeps what comes before the text's first line break (CR, LF, NEL, U+2028,
// U+2029): a cell copied from a spreadsheet, "250" and a line break, gives
// "250", as a single-line box does on Win32.
struct EditedLine {
    std::string text;
    std::size_t cursor; // bytes
    bool operator==(const EditedLine&) const = default;
};
// The box's UTF-8 `text` just after an insertion that ended at byte `end`,
// as the box keeps it: typing brings no line break, so the first one before
// `end` is the inserted text's. Unchanged where there is none.
EditedLine keptOnOneLine(std::string_view text, std::size_t end);

} // namespace ostavrin::window
