// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which language the program speaks: the front-end hands in the user's
// languages, most preferred first, and the core chooses the first it has a
// catalogue for; every text (texts.h) then reads in that language.
namespace ostavrin::texts {

struct Language {
    // The language's tag as a page's lang attribute takes it: "de",
    // "pt-BR", "en" for English, the texts' own language.
    std::string_view tag;
    // Whether the language is written from right to left, so that the
    // window is mirrored.
    bool rightToLeft = false;
};

// Chooses among `preferences`, each a language tag ("pt-BR") or a POSIX
// locale name ("pt_BR.UTF-8"), in order: for each, its catalogue, else its
// language's ("pt" for "pt-BR"); English ("en", "C", "POSIX") stops the
// search; a list that names no language the program has gives English.
Language chooseLanguage(std::span<const std::string> preferences);

// The language chosen, English until chooseLanguage() is called.
Language language();

// The user's languages as a POSIX system gives them: LANGUAGE's list, then
// the first set of LC_ALL, LC_MESSAGES and LANG. As gettext does, LANGUAGE
// is not read when that locale is "C" or "POSIX", which asks for English.
// `variable` reads the environment.
std::vector<std::string> posixPreferences(const std::function<const char*(const char*)>& variable);

} // namespace ostavrin::texts
