// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's geometry at a density: its controls' places in pixels and
// the frame around its client area.

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

inline constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Control ids are the rows' places in the layout table, past IDOK and IDCANCEL.
inline constexpr int FirstControlId = 100;

constexpr int controlId(std::size_t row) {
    return FirstControlId + static_cast<int>(row);
}

// A length of the layout table, in twips, in pixels at `dpi`.
int pixels(int twips, UINT dpi);
// The whole window's size, title bar and frame (at the screen's `windowDpi`)
// with the client area (laid out at `dpi`).
SIZE frameSize(UINT dpi, UINT windowDpi);

} // namespace ostavrin::win32
