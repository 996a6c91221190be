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
#include <windows.h>

#include <memory>
#include <type_traits>

namespace ostavrin::runtime {

struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// A function of a system DLL that older Windows versions lack, or nullptr.
// The program must start on Windows 7, so such functions are never imported
// by name.
template <typename Function> Function optionalFunction(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (module == nullptr)
        return nullptr;
    // Through a generic function pointer: a cast between unrelated function
    // types is what GetProcAddress's callers are expected to make.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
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

} // namespace ostavrin::runtime
