// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "common_controls.h"
#include "win32/core_names.h"

#include "procedure.h"

namespace ostavrin::win32 {
namespace {

// Forwards four common-control calls to functions looked up in comctl32 at run time. The first
// call to one of the wrappers builds a single shared table, which loads the library and then fills
// its pointers from it; later calls only read that table. Each wrapper tests its own pointer
// before using it, so a null one gives FALSE, or default message handling in the case of
// defSubclassProc.
struct CommonControls {
    CommonControls() : library(LoadLibraryW(L"comctl32.dll")) {
        // The type is spelled out from the member because the template cannot deduce it from a
        // name.
        setWindowSubclass = function<decltype(setWindowSubclass)>("SetWindowSubclass");
        removeWindowSubclass = function<decltype(removeWindowSubclass)>("RemoveWindowSubclass");
        defSubclassProc = function<decltype(defSubclassProc)>("DefSubclassProc");
        initCommonControlsEx = function<decltype(initCommonControlsEx)>("InitCommonControlsEx");
    }
    CommonControls(const CommonControls&) = delete;
    CommonControls& operator=(const CommonControls&) = delete;
    // Kept loaded for the program's life: its controls' classes live in it.

    template <typename Function> Function function(const char* name) const {
        return procedure<Function>(library, name);
    }

    HMODULE library;
    // decltype only takes the declared signature and evaluates nothing, so naming the function
    // here creates no import of it.
    decltype(&SetWindowSubclass) setWindowSubclass = nullptr;
    decltype(&RemoveWindowSubclass) removeWindowSubclass = nullptr;
    decltype(&DefSubclassProc) defSubclassProc = nullptr;
    decltype(&InitCommonControlsEx) initCommonControlsEx = nullptr;
};

const CommonControls& commonControls() {
    // A function-local static is built once, on first use, even if two threads arrive together.
    static const CommonControls functions;
    return functions;
}

} // namespace

BOOL setWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) noexcept {
    const auto set = commonControls().setWindowSubclass;
    return set != nullptr && set(window, procedure, id, data);
}

BOOL removeWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) noexcept {
    const auto remove = commonControls().removeWindowSubclass;
    return remove != nullptr && remove(window, procedure, id);
}

LRESULT defSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // Only a subclass calls it, and there is none unless the library loaded.
    const auto next = commonControls().defSubclassProc;
    // The first branch goes on to the next subclass and finally the window's own procedure; the
    // fallback goes straight to the system's default handling.
    return next != nullptr ? next(window, message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

BOOL initCommonControls(DWORD classes) noexcept {
    const auto init = commonControls().initCommonControlsEx;
    // The structure's size must be filled in before the call; classes holds the ICC_ bits to
    // register.
    INITCOMMONCONTROLSEX controls{sizeof controls, classes};
    return init != nullptr && init(&controls);
}

} // namespace ostavrin::win32
