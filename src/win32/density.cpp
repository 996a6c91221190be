// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "density.h"
#include "win32/core_names.h"

#include "procedure.h"

namespace ostavrin::win32 {

UINT systemDpi() noexcept {
    HDC screen = GetDC(nullptr);
    // A null window gives the DC of the whole screen.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT windowDpi(HWND window) noexcept {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up on the first call only; where user32 lacks the function, the pointer stays null.
    static const auto dpiForWindow =
        optionalFunction<DpiForWindow>(L"user32.dll", "GetDpiForWindow");
    // Zero means an invalid window, and falls through to the system's density.
    if (dpiForWindow != nullptr)
        if (const UINT dpi = dpiForWindow(window); dpi != 0)
            return dpi;
    return systemDpi();
}

} // namespace ostavrin::win32
