// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// UTF-8 as the program's texts are kept, read one character at a time.
namespace ostavrin::window {

constexpr bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character that `lead` begins; 0 for a byte that
// begins none.
constexpr std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80         ? 1
           : byte >> 5 == 0x6  ? 2
           : byte >> 4 == 0xE  ? 3
           : byte >> 3 == 0x1E ? 4
                               : 0;
}

// The code point of the UTF-8 character at `at`, or nothing when the bytes
// there are not one.
std::optional<char32_t> codePointAt(std::string_view text, std::size_t at);

// Where the character that begins at `at` ends: past its continuation
// bytes, whatever its lead byte says.
std::size_t characterEnd(std::string_view text, std::size_t at);

} // namespace ostavrin::window
