// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_window.h"

#include "density.h"

#include <algorithm>
#include <iterator>

namespace ostavrin::runtime {

namespace {

constexpr int ColourSlot = 0; // window extra bytes: the colour
static_assert(LampGotFocus > 0x0FFF, "a standard control's notification code");

bool isLamp(HWND window) {
    wchar_t className[32];
    return window != nullptr &&
           GetClassNameW(window, className, static_cast<int>(std::size(className))) != 0 &&
           lstrcmpW(className, LampClassName) == 0;
}

// A window's rectangle in its parent's client coordinates.
RECT placeOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The focus ring: two pixels wide at 96 dpi, one pixel of the lamp beneath
// away from the focused lamp, so that it stands apart from a lit lamp of any
// colour.
RECT ringAround(HWND lamp) {
    const int unit = std::max(1, MulDiv(1, static_cast<int>(windowDpi(lamp)), 96));
    RECT ring = placeOf(lamp);
    InflateRect(&ring, 3 * unit, 3 * unit);
    return ring;
}

// The lamp that lies beneath `lamp` and holds it whole: the housing.
HWND lampBeneath(HWND lamp) {
    const RECT place = placeOf(lamp);
    for (HWND below = GetWindow(lamp, GW_HWNDNEXT); below != nullptr;
         below = GetWindow(below, GW_HWNDNEXT)) {
        if (!isLamp(below))
            continue;
        RECT common{};
        const RECT under = placeOf(below);
        if (IntersectRect(&common, &place, &under) && EqualRect(&common, &place))
            return below;
    }
    return nullptr;
}

constexpr const wchar_t* CuesProperty = L"OstavrinFocusCues";

// Has the lamp beneath repaint where the ring around `lamp` goes.
void refreshRing(HWND lamp) {
    if (HWND housing = lampBeneath(lamp)) {
        RECT ring = ringAround(lamp);
        MapWindowPoints(GetParent(lamp), housing, reinterpret_cast<POINT*>(&ring), 2);
        InvalidateRect(housing, &ring, FALSE);
    }
}

// Fills `lamp` with its colour in `dc`, whose origin is at `origin` of the
// parent's client area; a lamp beneath the focused one draws its ring.
void fillLamp(HDC dc, HWND lamp, POINT origin, const RECT& area) {
    SetDCBrushColor(dc, static_cast<COLORREF>(lampColour(lamp)));
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    HWND focus = GetFocus();
    if (!isLamp(focus) || focus == lamp || GetParent(focus) != GetParent(lamp) ||
        lampBeneath(focus) != lamp || !focusCuesShown(lamp))
        return;
    RECT ring = ringAround(focus);
    OffsetRect(&ring, -origin.x, -origin.y);
    const int width = std::max(1, MulDiv(2, static_cast<int>(windowDpi(lamp)), 96));
    HRGN outer = CreateRectRgnIndirect(&ring);
    InflateRect(&ring, -width, -width);
    HRGN inner = CreateRectRgnIndirect(&ring);
    CombineRgn(outer, outer, inner, RGN_DIFF);
    HRGN clip = CreateRectRgnIndirect(&area);
    CombineRgn(outer, outer, clip, RGN_AND);
    FillRgn(dc, outer, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DeleteObject(clip);
    DeleteObject(inner);
    DeleteObject(outer);
}

// As in a group of radio buttons: up and left go to the enabled lamp above,
// down and right to the one below; at the top or the bottom nothing happens.
void focusNeighbour(HWND lamp, int step) {
    const RECT place = placeOf(lamp);
    HWND best = nullptr;
    LONG bestTop = 0;
    for (HWND other = GetWindow(GetParent(lamp), GW_CHILD); other != nullptr;
         other = GetWindow(other, GW_HWNDNEXT)) {
        if (other == lamp || !isLamp(other) || !IsWindowEnabled(other) || !IsWindowVisible(other))
            continue;
        const RECT there = placeOf(other);
        if (there.left >= place.right || place.left >= there.right)
            continue; // not in the same column
        const bool beyond = step < 0 ? there.top < place.top : there.top > place.top;
        if (beyond && (best == nullptr || (step < 0 ? there.top > bestTop : there.top < bestTop))) {
            best = other;
            bestTop = there.top;
        }
    }
    if (best != nullptr)
        SetFocus(best);
}

LRESULT CALLBACK lampProc(HWND lamp, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(lamp, &paint);
        const RECT place = placeOf(lamp);
        fillLamp(dc, lamp, {place.left, place.top}, paint.rcPaint);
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
        refreshRing(lamp);
        SendMessageW(GetParent(lamp), WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(lamp)), LampGotFocus),
                     reinterpret_cast<LPARAM>(lamp));
        return 0;
    case WM_KILLFOCUS:
        refreshRing(lamp);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_LEFT || wParam == VK_DOWN || wParam == VK_RIGHT) {
            focusNeighbour(lamp, wParam == VK_UP || wParam == VK_LEFT ? -1 : 1);
            return 0;
        }
        return DefWindowProcW(lamp, message, wParam, lParam);
    case WM_GETDLGCODE:
        // The arrow keys are the lamp's own, as in a radio group.
        return DLGC_WANTARROWS;
    default:
        return DefWindowProcW(lamp, message, wParam, lParam);
    }
}

} // namespace

bool focusCuesShown(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    BOOL always = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0);
    return always || GetPropW(root, CuesProperty) != nullptr;
}

void showFocusCues(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (GetPropW(root, CuesProperty) != nullptr)
        return;
    SetPropW(root, CuesProperty, reinterpret_cast<HANDLE>(1));
    HWND focus = GetFocus();
    if (isLamp(focus) && IsChild(root, focus))
        refreshRing(focus);
}

void forgetFocusCues(HWND window) {
    RemovePropW(GetAncestor(window, GA_ROOT), CuesProperty);
}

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
        if (lamps[i].waiting)
            fillLamp(dc, lamps[i].window, {0, 0}, lamps[i].place);
    ReleaseDC(window, dc);
    for (std::size_t i = 0; i < count; ++i)
        if (lamps[i].waiting)
            ValidateRect(lamps[i].window, nullptr);
}

Colour lampColour(HWND lamp) {
    return static_cast<Colour>(GetWindowLongPtrW(lamp, ColourSlot));
}

} // namespace ostavrin::runtime
