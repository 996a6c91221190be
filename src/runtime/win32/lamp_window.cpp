// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_window.h"

#include <iterator>

namespace ostavrin::runtime {

namespace {

constexpr int ColourSlot = 0; // window extra bytes: the colour
static_assert(LampGotFocus > 0x0FFF, "a standard control's notification code");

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

void paintLampsNow(HWND window) noexcept {
    // The window's lamps from the top of the stacking order down, and
    // whether each waits for a paint.
    struct Lamp {
        HWND window;
        RECT place;
        bool waiting;
    };
    Lamp lamps[8];
    std::size_t count = 0;
    bool any = false;
    wchar_t className[32];
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr && count < std::size(lamps);
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) ||
            GetClassNameW(child, className, static_cast<int>(std::size(className))) == 0 ||
            lstrcmpW(className, LampClassName) != 0)
            continue;
        Lamp& lamp = lamps[count++];
        lamp.window = child;
        lamp.waiting = GetUpdateRect(child, nullptr, FALSE) != FALSE;
        any = any || lamp.waiting;
        GetClientRect(child, &lamp.place);
        MapWindowPoints(child, window, reinterpret_cast<POINT*>(&lamp.place), 2);
    }
    if (!any)
        return;
    // Filled from the bottom up in one device context of the window, not
    // clipped to its children: a lamp over one that is filled is filled
    // again after it, and nothing else is asked of the system in between.
    for (std::size_t below = count; below-- > 0;)
        for (std::size_t above = 0; above < below && lamps[below].waiting; ++above) {
            RECT common{};
            if (IntersectRect(&common, &lamps[below].place, &lamps[above].place))
                lamps[above].waiting = true;
        }
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    if (dc == nullptr)
        return; // their own paints will do
    for (std::size_t i = count; i-- > 0;)
        if (lamps[i].waiting) {
            SetDCBrushColor(dc, static_cast<COLORREF>(lampColour(lamps[i].window)));
            FillRect(dc, &lamps[i].place, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        }
    ReleaseDC(window, dc);
    for (std::size_t i = 0; i < count; ++i)
        if (lamps[i].waiting)
            ValidateRect(lamps[i].window, nullptr);
}

Colour lampColour(HWND lamp) {
    return static_cast<Colour>(GetWindowLongPtrW(lamp, ColourSlot));
}

} // namespace ostavrin::runtime
