// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

namespace ostavrin::runtime {

// Converts a duration box's text to a signed 32-bit integer.
// Accepted: optional blanks (space, tab) around an optional sign and a decimal
// number of ASCII digits with an optional '.' and fraction ("12", "+7", " -3 ",
// "2.5", ".5", "5."), rounded to the nearest integer, ties to even.
// Anything else throws RuntimeError(TypeMismatch); a value outside the 32-bit
// range after rounding throws RuntimeError(Overflow).
std::int32_t textToInt32(std::string_view text);

// The text without the blanks around it that the conversion passes over.
std::string_view withoutBlanks(std::string_view text);

} // namespace ostavrin::runtime
