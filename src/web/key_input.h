// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/input.h"

#include <string_view>

namespace ostavrin::web {

// The window's key (see core/input.h) that a key event of the page is, with
// no row: `key` and `code` as the event gives them ("ArrowUp", "KeyS"),
// `modifiers` as the bits of core/input.h, `motion` 0 down, 1 repeated, 2 up.
window::KeyInput keyInputOf(std::string_view key, std::string_view code, unsigned modifiers,
                            int motion);

} // namespace ostavrin::web
