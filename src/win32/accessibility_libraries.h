// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include "win32_api.h"

#include <oleacc.h>

namespace ostavrin::win32 {

// The system's accessibility libraries, loaded when a screen reader first
// asks for an object: a program nobody reads pays nothing for them at
// start-up. Kept loaded for the program's life.
class AccessibilityLibraries {
  public:
    static const AccessibilityLibraries& get();
    AccessibilityLibraries(const AccessibilityLibraries&) = delete;
    AccessibilityLibraries& operator=(const AccessibilityLibraries&) = delete;
    ~AccessibilityLibraries();
    bool loaded() const {
        return lresultFromObject != nullptr && createStdAccessibleObject != nullptr &&
               sysAllocStringLen != nullptr;
    }

    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&AccessibleObjectFromWindow) accessibleObjectFromWindow = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
    decltype(&CoCreateInstance) coCreateInstance = nullptr;

  private:
    AccessibilityLibraries();

    HMODULE oleacc_;
    HMODULE oleaut32_;
    HMODULE ole32_;
};

// The libraries, loaded on the first call.
inline const AccessibilityLibraries& libraries() {
    return AccessibilityLibraries::get();
}

} // namespace ostavrin::win32
