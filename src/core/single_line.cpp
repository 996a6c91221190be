// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "single_line.h"

#include <algorithm>
#include <array>

namespace ostavrin::window {

EditedLine keptOnOneLine(std::string_view text, std::size_t end) {
    end = std::min(end, text.size());
    constexpr std::array<std::string_view, 5> Breaks{"\r", "\n", "\u0085", "\u2028", "\u2029"};
    std::size_t first = end;
    // find() gives npos, the largest size_t, for a break that is absent, so min() then leaves
    // `first` as it is.
    for (const std::string_view lineBreak : Breaks)
        first = std::min(first, text.substr(0, end).find(lineBreak));
    if (first == end)
        return {std::string(text), end};
    // With "12\n35" and `end` 4, `first` is 2: "12" and "5" give "125", cursor 2.
    std::string kept(text.substr(0, first));
    kept += text.substr(end);
    return {std::move(kept), first};
}

} // namespace ostavrin::window
