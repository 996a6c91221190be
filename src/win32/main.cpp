// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "core/language.h"
#include "stoplight_window.h"

#include "core/direction.h"
#include "core/language.h"
#include "win32/message_loop.h"
#include "win32/startup_failure.h"
#include "win32/unicode.h"
#include "win32/user_languages.h"
#include "win32/win32_api.h"

#include <objbase.h>

#include <exception>
#include <string>

namespace {

// COM on this thread, for the accessible names, for the program's life.
struct ComApartment {
    // A thread already initialised in the same mode gives S_FALSE, which SUCCEEDED accepts and
    // which needs its own CoUninitialize. A failure must not be balanced by one.
    ComApartment() : initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (initialised)
            CoUninitialize();
    }
    // A copy would call CoUninitialize a second time for one initialisation.
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool initialised;
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Declared before the window, so that COM outlasts it: the window is destroyed at the end of
    // the try block.
    const ComApartment com;
    // Must come before the window is made, whose direction is taken from the chosen language.
    ostavrin::texts::chooseLanguage(ostavrin::runtime::userLanguages());
    try {
        // The window lies as the language it speaks is written.
        ostavrin::window::win32::StoplightWindow window(
            instance, ostavrin::window::directionOf(ostavrin::texts::language()));
        window.show(show);
        return ostavrin::runtime::runMessageLoop(window.handle(), window.toolTips(),
                                                 window.timer1());
    } catch (const std::exception& error) {
        const std::wstring text = ostavrin::runtime::startupFailureText(error);
        const std::wstring caption =
            ostavrin::runtime::toUtf16(ostavrin::window::Form1Window.caption);
        // The window is already gone here, unwound with the try block, so the box has no owner.
        MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
        return 1;
    }
}
