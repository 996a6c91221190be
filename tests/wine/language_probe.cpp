// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
//
// Reads the running Ostavrin.exe in whatever language it speaks, from a
// second process, as a Windows screen reader and a user see it: the window's
// title, every control's accessible name, description, value and key
// (AccessibleObjectFromWindow), then, with "2,5" in the green box and the
// button's default action done, the report's title, text and button, and the
// status bar's name once the report is closed. Prints one line each; the
// test compares them with what it expects.
//   language_probe.exe

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include "msaa_reading.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring windowText(HWND window) {
    std::wstring out(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    out.resize(
        static_cast<std::size_t>(GetWindowTextW(window, out.data(), static_cast<int>(out.size()))));
    return out;
}

// Runs the probe's own messages (the report is another process's: sent
// messages to it need none) while waiting up to `ms` for `done`.
template <typename Done> bool waitFor(DWORD ms, Done done) {
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (done())
            return true;
        Sleep(50);
    }
    return done();
}

struct Owned {
    HWND owner;
    HWND found;
};

BOOL CALLBACK findReport(HWND candidate, LPARAM param) {
    auto* owned = reinterpret_cast<Owned*>(param);
    wchar_t kind[16] = {};
    GetClassNameW(candidate, kind, 16);
    if (std::wstring(kind) == L"#32770" && GetWindow(candidate, GW_OWNER) == owned->owner &&
        IsWindowVisible(candidate)) {
        owned->found = candidate;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 2;
    HWND window = nullptr;
    waitFor(10000,
            [&] { return (window = FindWindowW(L"OstavrinStoplight", nullptr)) != nullptr; });
    if (window == nullptr) {
        std::fprintf(stderr, "language_probe: no window\n");
        return 1;
    }
    print(L"title " + windowText(window));
    std::vector<IAccessible*> objects;
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                              IID_IAccessible,
                                              reinterpret_cast<void**>(&object))) ||
            object == nullptr) {
            print(L"object (none)");
            continue;
        }
        print(L"object " + text([&](BSTR* out) { return object->get_accName(self(), out); }) +
              L" | " + text([&](BSTR* out) { return object->get_accDescription(self(), out); }) +
              L" | " + text([&](BSTR* out) { return object->get_accValue(self(), out); }) + L" | " +
              text([&](BSTR* out) { return object->get_accKeyboardShortcut(self(), out); }));
        objects.push_back(object);
        children.push_back(child);
    }
    // In stacking order: three lamps, the housing, the green, yellow and red
    // boxes, the button, the status bar.
    if (objects.size() != 9) {
        std::fprintf(stderr, "language_probe: %zu controls\n", objects.size());
        return 1;
    }
    SendMessageW(children[4], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2,5"));
    objects[7]->accDoDefaultAction(self());
    Owned owned{window, nullptr};
    waitFor(10000, [&] {
        EnumWindows(findReport, reinterpret_cast<LPARAM>(&owned));
        return owned.found != nullptr;
    });
    int status = 0;
    if (owned.found == nullptr) {
        std::fprintf(stderr, "language_probe: no report\n");
        status = 1;
    } else {
        print(L"report title " + windowText(owned.found));
        print(L"report text " + windowText(GetDlgItem(owned.found, 0xFFFF)));
        print(L"report button " + windowText(GetDlgItem(owned.found, IDOK)));
        PostMessageW(owned.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        waitFor(10000, [&] { return !IsWindow(owned.found); });
        const std::wstring stopped =
            text([&](BSTR* out) { return objects[8]->get_accName(self(), out); });
        std::wstring now = stopped;
        // The status names the problem once the report is gone.
        waitFor(5000, [&] {
            now = text([&](BSTR* out) { return objects[8]->get_accName(self(), out); });
            return now.find(L". ") != std::wstring::npos;
        });
        print(L"status " + now);
    }
    for (IAccessible* object : objects)
        object->Release();
    CoUninitialize();
    return status;
}
