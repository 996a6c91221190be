// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
//
// The system's floor for the Windows start-up benchmark: a bare Win32 window
// of the same size and caption holding the same kinds of controls at the
// same places (system EDIT and BUTTON controls, plain painted boxes for the
// lamps), built from the layout table, with no logic: no handlers, no timer,
// no accessibility or tooltips. Its first frame is the program's: the same
// icon in the title bar, and the boxes' text centred as the program centres
// it.
//   win32_floor_window                 the floor, as it opens
//   win32_floor_window cycle G Y R     the reference for the phase benchmark:
//       the lamps take turns lit for G, Y, R ms on a bare high-resolution
//       waitable timer, each turn due its duration after the last was due

#include "core/access_key.h"
#include "core/layout.h"
#include "core/phase_table.h"
#include "win32/centred_edit.h"
#include "win32/density.h"

#include <windows.h>
// After the program's headers, which leave the multimedia part out of it.
#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cwchar>
#include <string>

namespace {

using namespace ostavrin::window;

constexpr const wchar_t* BoxClass = L"OstavrinFloorBox";

std::wstring wide(std::string_view text) {
    std::wstring result(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           result.data(), static_cast<int>(result.size()));
    result.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return result;
}

// A box that paints its colour (0x00BBGGRR, a COLORREF), kept in its user data.
LRESULT CALLBACK boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(box, &paint);
        HBRUSH brush =
            CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(box, GWLP_USERDATA)));
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(box, &paint);
        return 0;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

// Shows the phases in turn until the window closes; the message loop of
// the reference. The lamps are indexed by phase. Returns the exit status.
int cycle(HWND window, const std::array<HWND, 3>& lamps, const std::array<int, 3>& durations) {
    using Clock = std::chrono::steady_clock;
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, 0x00000002, TIMER_ALL_ACCESS);
    if (timer == nullptr) {
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    if (timer == nullptr) {
        return 1;
    }
    timeBeginPeriod(1);
    std::size_t phase = 0;
    auto due = Clock::now();
    const auto show = [&] {
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            const auto colour =
                i == phase ? ostavrin::signal::PhaseTable[i].litColour : ostavrin::signal::LampOff;
            SetWindowLongPtrW(lamps[i], GWLP_USERDATA, static_cast<LONG_PTR>(colour));
            InvalidateRect(lamps[i], nullptr, FALSE);
        }
        due += std::chrono::milliseconds(durations[phase]);
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(due - Clock::now());
        LARGE_INTEGER dueTime;
        dueTime.QuadPart = -std::max<long long>(1, wait.count() / 100);
        SetWaitableTimer(timer, &dueTime, 0, nullptr, nullptr, FALSE);
    };
    show();
    int status = 0;
    for (bool running = true; running && IsWindow(window);) {
        if (MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
            WAIT_OBJECT_0) {
            phase = (phase + 1) % 3;
            show();
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                status = static_cast<int>(message.wParam);
                running = false;
                break;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    timeEndPeriod(1);
    CloseHandle(timer);
    return status;
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    std::array<int, 3> durations{};
    const bool cycling = __argc == 5 && std::wcscmp(__wargv[1], L"cycle") == 0;
    for (std::size_t i = 0; cycling && i < durations.size(); ++i) {
        durations[i] = _wtoi(__wargv[i + 2]);
    }
    SetProcessDPIAware();
    const int dpi = static_cast<int>(ostavrin::runtime::systemDpi());

    WNDCLASSEXW boxClass{};
    boxClass.cbSize = sizeof boxClass;
    boxClass.lpfnWndProc = boxProc;
    boxClass.hInstance = instance;
    boxClass.lpszClassName = BoxClass;
    WNDCLASSEXW windowClass = boxClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    ostavrin::runtime::useProgramIcon(windowClass);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"OstavrinFloor";
    if (!RegisterClassExW(&boxClass) || !RegisterClassExW(&windowClass)) {
        return 1;
    }

    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, toPixels(Form1Window.clientWidth, dpi),
               toPixels(Form1Window.clientHeight, dpi)};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, wide(Form1Window.caption).c_str(),
                                  style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);

    // Made from the top of the stacking order down, each below the last.
    std::array<HWND, 3> lamps{};
    for (const ControlRow& row : LayoutTable) {
        const wchar_t* kind = BoxClass;
        DWORD controlStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD extendedStyle = 0;
        switch (row.kind) {
        case ControlKind::Timer:
            continue;
        case ControlKind::CommandButton:
            kind = L"BUTTON";
            controlStyle |= BS_PUSHBUTTON;
            break;
        case ControlKind::TextBox:
            kind = L"EDIT";
            controlStyle |= ES_AUTOHSCROLL;
            extendedStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::PictureBox:
            break;
        }
        // The button's caption with its access key marked, as the program's.
        const std::string text = row.kind == ControlKind::CommandButton ? withAccessKey(row.text)
                                                                        : std::string(row.text);
        HWND control = CreateWindowExW(extendedStyle, kind, wide(text).c_str(), controlStyle,
                                       toPixels(row.left, dpi), toPixels(row.top, dpi),
                                       toPixels(row.width, dpi), toPixels(row.height, dpi), window,
                                       nullptr, instance, nullptr);
        if (control == nullptr) {
            return 1;
        }
        SetWindowLongPtrW(control, GWLP_USERDATA, static_cast<LONG_PTR>(row.backColor));
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (row.kind == ControlKind::TextBox) {
            ostavrin::runtime::centreTextVertically(control);
        }
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (row.kind == ControlKind::PictureBox && row.phase) {
            lamps.at(*row.phase) = control;
        }
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    if (cycling) {
        const int status = cycle(window, lamps, durations);
        DeleteObject(font);
        return status;
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(font);
    return 0;
}
