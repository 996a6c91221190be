// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// Functions found in a system library by name at run time rather than
// imported: those older Windows versions lack, and those of libraries the
// program loads only when first needed.

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

// `name` in `module` as a `Function`, or nullptr if either is missing.
template <typename Function> Function procedure(HMODULE module, const char* name) noexcept {
    if (module == nullptr)
        return nullptr;
    // Through a generic function pointer: a cast between unrelated function
    // types is what GetProcAddress's callers are expected to make.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A function of a system DLL already loaded in the process that older
// Windows versions lack, or nullptr. The program must start on Windows 7,
// so such functions are never imported by name.
template <typename Function>
Function optionalFunction(const wchar_t* dll, const char* name) noexcept {
    return procedure<Function>(GetModuleHandleW(dll), name);
}

} // namespace ostavrin::win32
