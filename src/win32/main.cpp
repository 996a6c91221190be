// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_window.h"
#include "win32/message_loop.h"
#include "win32/procedure.h"
#include "win32/unicode.h"
#include "win32/win32_api.h"

#include <objbase.h>

#include <exception>
#include <string>

namespace {

using ostavrin::runtime::optionalFunction;

// Lays the window out at each screen's own density (Windows 10 1703 on),
// else at each screen's density without scaling the frame (1607), else at
// the system's one density. Set before the first window exists.
void declareDpiAwareness() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
    const HANDLE perMonitor = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));
    if (const auto setContext =
            optionalFunction<SetContext>(L"user32.dll", "SetProcessDpiAwarenessContext"))
        if (setContext(perMonitorV2) || setContext(perMonitor))
            return;
    SetProcessDPIAware();
}

// COM on this thread, for the accessible names, for the program's life.
struct ComApartment {
    ComApartment() : initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (initialised)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool initialised;
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    declareDpiAwareness();
    const ComApartment com;
    try {
        ostavrin::window::win32::StoplightWindow window(instance);
        window.show(show);
        return ostavrin::runtime::runMessageLoop(window.handle(), window.toolTips(),
                                                 window.timer1());
    } catch (const std::exception& error) {
        const std::wstring text =
            ostavrin::runtime::toUtf16(std::string("Ostavrin cannot start: ") + error.what());
        const std::wstring caption =
            ostavrin::runtime::toUtf16(ostavrin::window::Form1Window.caption);
        MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
        return 1;
    }
}
