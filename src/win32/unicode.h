// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/report.h"
#include "win32/core_names.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ostavrin::win32 {

// Windows keeps text as UTF-16; the rest of the program uses UTF-8. Invalid
// input (a lone surrogate, a broken UTF-8 sequence) becomes U+FFFD, so a
// text always converts and nothing of it is silently dropped.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

// `text` in UTF-16 with each code point's token (`codePoints`, as the core
// gives them: "U+00A0") kept whole: a message box may break a line between
// the "U" and the "+", so they are joined by the first zero-width joiner
// (the word joiner, the zero-width no-break space) that `drawn` says the
// font has. Where it has neither, none: a visible blank would show a gap
// that is not in the words ("U +00A0").
std::wstring withCodePointsWhole(std::string_view text,
                                 std::span<const signal::TextSpan> codePoints,
                                 const std::function<bool(wchar_t)>& drawn);

} // namespace ostavrin::win32
