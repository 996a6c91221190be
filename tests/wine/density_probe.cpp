// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
//
// Tells the running Ostavrin.exe, from a second process, that its window is
// now on a screen of another density, as Windows does when the window moves
// there: WM_DPICHANGED with the density and the window's suggested
// rectangle, which the message points to in the window's own process.
//   density_probe.exe DPI

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cwchar>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "density_probe: FAIL: %s (error %lu)\n", what, GetLastError());
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int dpi = argc == 2 ? _wtoi(argv[1]) : 0;
    if (dpi < 96 || dpi > 480) {
        std::fputs("usage: density_probe DPI (96 to 480)\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, L"Brannok's Stoplight");
    if (window == nullptr)
        return fail("no window named Brannok's Stoplight");
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (process == nullptr)
        return fail("cannot open the window's process");
    // The suggested rectangle: where the window is now. It is written in the
    // window's process and, at the same address, in this one, so that the
    // window reads it whether or not the system carries it across.
    RECT suggested{};
    GetWindowRect(window, &suggested);
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    if (remote == nullptr ||
        !WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr))
        return fail("cannot write the suggested rectangle into the window's process");
    if (void* local =
            VirtualAlloc(remote, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
        *static_cast<RECT*>(local) = suggested;
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                              reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                              30000, &result) != 0;
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!answered)
        return fail("the window did not take WM_DPICHANGED within 30 s");
    std::printf("density_probe: told the window %d dpi\n", dpi);
    return 0;
}
