// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The Windows headers as every Win32 source of the program includes them,
// and owning wrappers for the handles it keeps.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include "win32/core_names.h"
#include <windows.h>

#include <memory>
#include <system_error>
#include <type_traits>

namespace ostavrin::win32 {

struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Fails with the system's last error, saying `what` could not be done.
[[noreturn]] inline void throwLastError(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// The program's icon (resource 1) for windows of `windowClass`, in the sizes
// the system shows.
inline void useProgramIcon(WNDCLASSEXW& windowClass) {
    const auto icon = [&](int width, int height) {
        return static_cast<HICON>(LoadImageW(windowClass.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             width, height, LR_SHARED));
    };
    windowClass.hIcon = icon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    windowClass.hIconSm = icon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
}

} // namespace ostavrin::win32
