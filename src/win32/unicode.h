// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ostavrin::runtime {

// Windows keeps text as UTF-16; the rest of the program uses UTF-8. Invalid
// input (a lone surrogate, a broken UTF-8 sequence) becomes U+FFFD, so a
// text always converts and nothing of it is silently dropped.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

// A message box may break a line between the "U" and the "+" of a code
// point ("U+00A0"): each is joined by the first of a word joiner, a narrow
// no-break space and a no-break space that `drawn` says the font has, so
// that no missing glyph shows where the joiner stands.
std::wstring withCodePointsWhole(std::wstring text, const std::function<bool(wchar_t)>& drawn);

} // namespace ostavrin::runtime
