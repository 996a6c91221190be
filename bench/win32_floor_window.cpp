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

#include "core/access_key.h"
#include "core/layout.h"
#include "win32/centred_edit.h"
#include "win32/density.h"

#include <windows.h>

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

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    SetProcessDPIAware();
    const int dpi = static_cast<int>(ostavrin::win32::systemDpi());

    WNDCLASSEXW boxClass{};
    boxClass.cbSize = sizeof boxClass;
    boxClass.lpfnWndProc = boxProc;
    boxClass.hInstance = instance;
    boxClass.lpszClassName = BoxClass;
    WNDCLASSEXW windowClass = boxClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    ostavrin::win32::useProgramIcon(windowClass);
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
            ostavrin::win32::centreTextVertically(control);
        }
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ShowWindow(window, show);
    UpdateWindow(window);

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
