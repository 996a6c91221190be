// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "user_languages.h"

#include "win32/unicode.h"
#include "win32/win32_api.h"

#include <string_view>

namespace ostavrin::runtime {

// Asks Windows for the user's display languages twice, first for the list's size, then for the
// names, which it splits in their given order. If that yields none, it falls back on the single
// default display language; if that has no name either, the result is empty.
std::vector<std::string> userLanguages() {
    std::vector<std::string> languages;
    ULONG count = 0;
    ULONG size = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring names(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            // Names each ended by a null, the list by one more.
            for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
                const std::wstring_view name(names.c_str() + at);
                languages.push_back(toUtf8(name));
                // "de-DE" has 5 characters, so the next name starts 6 further on.
                at += name.size() + 1;
            }
        }
    }
    if (languages.empty()) {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                             LOCALE_NAME_MAX_LENGTH, 0) > 0)
            languages.push_back(toUtf8(name));
    }
    return languages;
}

} // namespace ostavrin::runtime
