// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// Screen densities, in dots per inch.

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

// The system's one density, as programs unaware of densities per screen see it.
UINT systemDpi() noexcept;
// The density of `window`'s screen where the system tells it (Windows 10
// 1607 on), else the system's.
UINT windowDpi(HWND window) noexcept;

} // namespace ostavrin::win32
