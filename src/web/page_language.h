// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace ostavrin::web {

// Chooses the program's language from the browser's (navigator.languages),
// and gives the page that language's lang, dir, title and manifest.
void followBrowserLanguage();

// The manifest written in the language with this tag: the English one for
// English and the pseudo-language.
std::string manifestFile(std::string_view tag);

// The controls' texts that the site's markup holds in English, in the
// language chosen: the button's caption, and the names and tooltips a
// screen reader reads. The rows must be bound to their elements.
void translateControls();

} // namespace ostavrin::web
