// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_window.h"

#include "density.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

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

// The focus ring's outer edge around `lamp`, in its parent's coordinates.
RECT ringAround(HWND lamp) {
    const int outset = window::focusRing(static_cast<int>(windowDpi(lamp))).outset;
    RECT ring = placeOf(lamp);
    InflateRect(&ring, outset, outset);
    return ring;
}

// A held lamp's housing, and its place from the housing's top (from 1).
constexpr const wchar_t* HousingProperty = L"OstavrinHousing";
constexpr const wchar_t* PlaceProperty = L"OstavrinLampPlace";

// The housing that holds `lamp`, if any.
HWND lampBeneath(HWND lamp) {
    return static_cast<HWND>(GetPropW(lamp, HousingProperty));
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
    const int width = window::focusRing(static_cast<int>(windowDpi(lamp))).width;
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

// Moves the focus to the lamp of the same housing that `arrow` reaches.
void focusNeighbour(HWND lamp, window::Arrow arrow) {
    HWND housing = lampBeneath(lamp);
    const auto place = reinterpret_cast<std::uintptr_t>(GetPropW(lamp, PlaceProperty));
    if (housing == nullptr || place == 0)
        return;
    const std::optional<std::size_t> next = window::placeAfter(place - 1, arrow);
    if (!next)
        return;
    for (HWND other = GetWindow(GetParent(lamp), GW_CHILD); other != nullptr;
         other = GetWindow(other, GW_HWNDNEXT))
        if (lampBeneath(other) == housing &&
            reinterpret_cast<std::uintptr_t>(GetPropW(other, PlaceProperty)) == *next + 1) {
            if (IsWindowEnabled(other) && IsWindowVisible(other))
                SetFocus(other);
            return;
        }
}

std::optional<window::Arrow> arrowOf(WPARAM key) {
    switch (key) {
    case VK_UP:
        return window::Arrow::Up;
    case VK_DOWN:
        return window::Arrow::Down;
    case VK_LEFT:
        return window::Arrow::Left;
    case VK_RIGHT:
        return window::Arrow::Right;
    default:
        return std::nullopt;
    }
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
        if (const auto arrow = arrowOf(wParam)) {
            focusNeighbour(lamp, *arrow);
            return 0;
        }
        return DefWindowProcW(lamp, message, wParam, lParam);
    case WM_NCDESTROY:
        RemovePropW(lamp, HousingProperty);
        RemovePropW(lamp, PlaceProperty);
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

void holdLamps(HWND housing, std::span<const HWND> lamps) {
    for (std::size_t place = 0; place < lamps.size(); ++place) {
        SetPropW(lamps[place], HousingProperty, housing);
        SetPropW(lamps[place], PlaceProperty, reinterpret_cast<HANDLE>(place + 1));
    }
}

void takeCueInput(HWND window, window::CueInput input) {
    HWND root = GetAncestor(window, GA_ROOT);
    const bool shown = GetPropW(root, CuesProperty) != nullptr;
    const bool now = window::focusCueAfter(shown, input);
    if (now == shown)
        return;
    if (now)
        SetPropW(root, CuesProperty, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(root, CuesProperty);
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
