// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace ostavrin::runtime {

// Windows keeps text as UTF-16; the rest of the program uses UTF-8. Invalid
// input (a lone surrogate, a broken UTF-8 sequence) becomes U+FFFD, so a
// text always converts and nothing of it is silently dropped.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

} // namespace ostavrin::runtime
