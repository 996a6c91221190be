// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_window.h"

namespace ostavrin::runtime {

namespace {

constexpr int ColourSlot = 0; // window extra bytes: the colour

LRESULT CALLBACK lampProc(HWND lamp, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(lamp, &paint);
        SetDCBrushColor(dc, static_cast<COLORREF>(lampColour(lamp)));
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        EndPaint(lamp, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // A disabled window receives no mouse input, so only an enabled lamp
        // gets here.
        if (GetFocus() != lamp)
            SetFocus(lamp);
        return 0;
    case WM_SETFOCUS:
        SendMessageW(GetParent(lamp), WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(lamp)), LampGotFocus),
                     reinterpret_cast<LPARAM>(lamp));
        return 0;
    case WM_GETDLGCODE:
        // The arrow keys do nothing on a lamp; without this the dialog
        // keyboard handling would move the focus with them.
        return DLGC_WANTARROWS;
    default:
        return DefWindowProcW(lamp, message, wParam, lParam);
    }
}

} // namespace

void registerLampClass(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, LampClassName, &existing))
        return;
    WNDCLASSEXW lampClass{};
    lampClass.cbSize = sizeof lampClass;
    lampClass.lpfnWndProc = lampProc;
    lampClass.cbWndExtra = sizeof(LONG_PTR);
    lampClass.hInstance = instance;
    lampClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    lampClass.lpszClassName = LampClassName;
    RegisterClassExW(&lampClass);
}

void setLampColour(HWND lamp, Colour colour) {
    SetWindowLongPtrW(lamp, ColourSlot, static_cast<LONG_PTR>(colour));
    InvalidateRect(lamp, nullptr, FALSE);
}

Colour lampColour(HWND lamp) {
    return static_cast<Colour>(GetWindowLongPtrW(lamp, ColourSlot));
}

} // namespace ostavrin::runtime
