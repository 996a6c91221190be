// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

// Shows a single-line edit's text centred vertically in the box, whatever
// its font, as it would be on other platforms.
void centreTextVertically(HWND edit) noexcept;
// The height inside the edit's border, in which its line is centred: its
// client area is only the line's height.
int textBoxHeight(HWND edit) noexcept;

} // namespace ostavrin::win32
