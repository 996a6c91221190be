// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "unicode.h"
#include "win32/core_names.h"

#include "win32_api.h"

#include "core/texts.h"

#include <climits>
#include <stdexcept>

namespace ostavrin::win32 {

namespace {
// Converts text between UTF-8 and UTF-16 through the Windows calls, which take lengths as int, so
// a longer text is refused here with a length_error. Both converters ask for the size needed, then
// fill a string of exactly that size. withCodePointsWhole uses toUtf16 piece by piece, putting a
// joiner between the pieces.
int checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error(std::string(texts::TextTooLong));
    return static_cast<int>(size);
}
} // namespace

std::wstring toUtf16(std::string_view utf8) {
    // The conversion call fails on a length of 0, so an empty text never gets there.
    if (utf8.empty())
        return {};
    const int length = checkedLength(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), needed);
    return text;
}

std::string toUtf8(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    const int length = checkedLength(utf16.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, text.data(), needed, nullptr, nullptr);
    return text;
}

std::wstring withCodePointsWhole(std::string_view text,
                                 std::span<const signal::TextSpan> codePoints,
                                 const std::function<bool(wchar_t)>& drawn) {
    std::wstring joiner;
    for (const wchar_t candidate : {L'\u2060', L'\uFEFF'})
        if (drawn(candidate)) {
            joiner = candidate;
            break;
        }
    std::wstring whole;
    std::size_t done = 0;
    for (const signal::TextSpan& token : codePoints) {
        // A token that starts before `done`, runs past the text or is under two bytes gets no
        // joiner; its text still goes out with the next piece.
        if (token.offset < done || token.offset + token.length > text.size() || token.length < 2)
            continue;
        // Its first character ("U") and the rest, joined.
        whole += toUtf16(text.substr(done, token.offset + 1 - done)) + joiner;
        // In "a U+00A0" the token is at 2: "a U" and the joiner go out, `done` becomes 3, and
        // "+00A0" follows.
        done = token.offset + 1;
    }
    return whole + toUtf16(text.substr(done));
}

} // namespace ostavrin::win32
