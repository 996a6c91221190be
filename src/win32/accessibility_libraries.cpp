// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility_libraries.h"
#include "win32/core_names.h"

#include "procedure.h"

namespace ostavrin::win32 {

// Loads three system DLLs by name and looks up five of their functions, which callers reach
// through the pointers of one shared object. The local static runs the constructor once, even if
// two threads race to the first call, and the destructor gives the DLLs back at program exit.
const AccessibilityLibraries& AccessibilityLibraries::get() {
    static const AccessibilityLibraries loaded;
    return loaded;
}

AccessibilityLibraries::AccessibilityLibraries()
    : oleacc_(LoadLibraryW(L"oleacc.dll")), oleaut32_(LoadLibraryW(L"oleaut32.dll")),
      ole32_(LoadLibraryW(L"ole32.dll")) {
    lresultFromObject = procedure<decltype(lresultFromObject)>(oleacc_, "LresultFromObject");
    createStdAccessibleObject =
        procedure<decltype(createStdAccessibleObject)>(oleacc_, "CreateStdAccessibleObject");
    accessibleObjectFromWindow =
        procedure<decltype(accessibleObjectFromWindow)>(oleacc_, "AccessibleObjectFromWindow");
    sysAllocStringLen = procedure<decltype(sysAllocStringLen)>(oleaut32_, "SysAllocStringLen");
    coCreateInstance = procedure<decltype(coCreateInstance)>(ole32_, "CoCreateInstance");
}

AccessibilityLibraries::~AccessibilityLibraries() {
    // LoadLibraryW gives a null handle on failure, so a partial load is undone correctly too.
    for (HMODULE module : {oleacc_, oleaut32_, ole32_})
        if (module != nullptr)
            FreeLibrary(module);
}

} // namespace ostavrin::win32
