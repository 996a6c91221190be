// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// A deliberately plain second reading of the duration rules, written apart
// from the program's conversion, for the fuzzer to compare against:
//   blanks* sign? (digits ('.' digits?)? | '.' digits) blanks*
// rounded to the nearest integer with halves to even, in the 32-bit range.

#include <cstdint>
#include <string>
#include <variant>

namespace ostavrin::reference {

enum class Failure { NotANumber, OutOfRange };
using Result = std::variant<std::int32_t, Failure>;

inline Result convert(const std::string& input) {
    const std::string blanks = " \t";
    const std::size_t first = input.find_first_not_of(blanks);
    if (first == std::string::npos)
        return Failure::NotANumber;
    const std::size_t last = input.find_last_not_of(blanks);
    std::string s = input.substr(first, last - first + 1);

    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    const std::size_t point = s.find('.');
    std::string whole = point == std::string::npos ? s : s.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    const std::string digits = "0123456789";
    if (whole.find_first_not_of(digits) != std::string::npos ||
        fraction.find_first_not_of(digits) != std::string::npos)
        return Failure::NotANumber;
    if (whole.empty() && fraction.empty())
        return Failure::NotANumber;

    whole.erase(0, whole.find_first_not_of('0') == std::string::npos
                       ? whole.size()
                       : whole.find_first_not_of('0'));
    if (whole.size() > 12)
        return Failure::OutOfRange;
    std::int64_t value = whole.empty() ? 0 : std::stoll(whole);

    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) {
        if (fraction == "5") {
            if (value % 2 == 1)
                ++value;
        } else if (fraction[0] >= '5') {
            ++value;
        }
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return Failure::OutOfRange;
    return static_cast<std::int32_t>(value);
}

} // namespace ostavrin::reference
