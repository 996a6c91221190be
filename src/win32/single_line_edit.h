// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

// Keeps a single-line edit on one line by the core's rule (keptOnOneLine):
// of a text pasted in, what comes before its first line break.
void keepOnOneLine(HWND edit) noexcept;

} // namespace ostavrin::win32
