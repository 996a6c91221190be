// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace ostavrin::web {

// Sizes the button's font so that both captions fit it, and a box's font so
// that its text fits, by the window's rules, from the size the page's style
// gives each.
void fitCaptions(int row);
void fitDurationText(int row, std::string_view text);

} // namespace ostavrin::web
