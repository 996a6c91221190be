// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace ostavrin::runtime {

// The user's display languages, most preferred first, as Windows names them
// ("de-DE"): the languages the user chose for Windows' own texts, else the
// one Windows shows them in. Under Wine, LANG sets them.
std::vector<std::string> userLanguages();

} // namespace ostavrin::runtime
