// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "convert.h"

#include "runtime_error.h"

#include <string>

namespace ostavrin::runtime {

namespace {

// Converts typed text to a 32-bit integer in one pass. Blanks are trimmed first, then a single
// advancing index reads the sign, the whole digits and the fraction. Leftover characters or a lack
// of digits give TypeMismatch; the range is checked only after rounding, on the unsigned
// magnitude.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Values above this cannot come back into range whatever the sign or fraction.
constexpr std::uint64_t kSaturated = std::uint64_t{1} << 33;

[[noreturn]] void fail(ErrorKind kind, std::string_view text) {
    throw RuntimeError(kind, {}, {}, std::string(text));
}

} // namespace

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int32_t textToInt32(std::string_view text) {
    const std::string_view number = withoutBlanks(text);
    // Both views share one buffer, so this is the number of leading blanks; it turns an index into
    // the trimmed text into one into the original.
    const std::size_t begin = static_cast<std::size_t>(number.data() - text.data());

    std::size_t i = 0;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
        negative = number[i] == '-';
        ++i;
    }

    std::uint64_t whole = 0;
    std::size_t digits = 0;
    for (; i < number.size() && isDigit(number[i]); ++i, ++digits) {
        whole = whole * 10 + static_cast<std::uint64_t>(number[i] - '0');
        // Capping after each digit keeps the next multiplication far inside 64 bits however long
        // the text is, and the capped value still fails the range check below.
        if (whole > kSaturated)
            whole = kSaturated;
    }

    // The fraction matters only as below, at or above one half.
    enum class Half { Below, Exactly, Above } half = Half::Below;
    if (i < number.size() && number[i] == '.') {
        ++i;
        bool first = true;
        for (; i < number.size() && isDigit(number[i]); ++i, ++digits) {
            const char d = number[i];
            if (first) {
                half = d > '5' ? Half::Above : d == '5' ? Half::Exactly : Half::Below;
                first = false;
            } else if (half == Half::Exactly && d != '0') {
                // 2.50 stays a tie, but 2.501 moves above it and rounds to 3.
                half = Half::Above;
            }
        }
    }
    if (i != number.size()) {
        RuntimeError error(ErrorKind::TypeMismatch, {}, {}, std::string(text));
        error.setRefusedAt(begin + i);
        throw error;
    }
    // Digits on either side of the point count; an empty text, a lone sign or a lone point ends
    // here.
    if (digits == 0)
        fail(ErrorKind::TypeMismatch, text);

    if (half == Half::Above || (half == Half::Exactly && whole % 2 == 1))
        ++whole;

    // The negative side reaches one further: 2147483647.5 rounds to 2147483648 and overflows,
    // while -2147483647.5 is accepted.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (whole > limit)
        fail(ErrorKind::Overflow, text);
    const auto magnitude = static_cast<std::int64_t>(whole);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace ostavrin::runtime
