// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The common controls' functions the program calls, found when first called
// rather than imported. An import loads the library before the program's
// first line, ahead of the window system it needs, which made Wine start
// the program noticeably later; the window's first button or box loads it
// anyway, as the program's manifest asks for these controls.

#include "win32/core_names.h"
#include "win32_api.h"

#include <commctrl.h>

namespace ostavrin::win32 {

// As the functions of the same names; each fails, as they can, when the
// library cannot be loaded.
BOOL setWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) noexcept;
BOOL removeWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) noexcept;
LRESULT defSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
BOOL initCommonControls(DWORD classes) noexcept;

} // namespace ostavrin::win32
