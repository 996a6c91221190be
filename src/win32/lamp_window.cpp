// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_window.h"

#include "density.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ostavrin::runtime {

namespace {

static_assert(LampGotFocus > 0x0FFF, "a standard control's notification code");

// What the thread's lamps show, kept in the program rather than in the
// windows: a colour is then set, and the lamps drawn, with no request to the
// window system. In creation order, which is their stacking order from the
// top down.
struct Lamp {
    HWND window;
    HWND parent;
    Colour colour = 0;
    // The housing that holds it.
    HWND housing = nullptr;
    // Where it lies in the parent's client area, and whether it is shown:
    // kept as the window is placed, so that drawing asks nothing of Wine.
    RECT rect{};
    bool shown = false;
    // A housing's own device context (its class's CS_OWNDC), once asked for.
    HDC ownDc = nullptr;
};
thread_local std::vector<Lamp> lamps;
// Per parent window: a lamp waits to be drawn, and the focus cues show.
struct Parent {
    HWND window;
    bool waiting = false;
    bool cues = false;
    // The lamps' column is drawn off the screen here, then copied at once.
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ original = nullptr;
    SIZE size{};
};
thread_local std::vector<Parent> parents;
thread_local HWND focusedLamp = nullptr;

Lamp* findLamp(HWND window) {
    for (Lamp& lamp : lamps)
        if (lamp.window == window)
            return &lamp;
    return nullptr;
}

Parent* findParent(HWND window) {
    for (Parent& parent : parents)
        if (parent.window == window)
            return &parent;
    return nullptr;
}

Parent& parentOf(HWND window) {
    for (Parent& parent : parents)
        if (parent.window == window)
            return parent;
    return parents.emplace_back(Parent{window});
}

void forgetOffscreen(Parent& parent) {
    if (parent.memory == nullptr)
        return;
    SelectObject(parent.memory, parent.original);
    DeleteObject(parent.bitmap);
    DeleteDC(parent.memory);
    parent.memory = nullptr;
    parent.bitmap = nullptr;
    parent.size = {};
}

// A window's rectangle in its parent's client coordinates.
RECT placeOf(const Lamp& lamp) {
    return lamp.rect;
}

// The lamp was placed, sized, shown or hidden.
void notePlace(Lamp& lamp) {
    RECT rect{};
    GetWindowRect(lamp.window, &rect);
    MapWindowPoints(nullptr, lamp.parent, reinterpret_cast<POINT*>(&rect), 2);
    lamp.rect = rect;
    lamp.shown = (GetWindowLongPtrW(lamp.window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (Parent* parent = findParent(lamp.parent))
        parent->waiting = true;
}

// The focus ring's outer edge around `lamp`, in its parent's coordinates.
RECT ringAround(const Lamp& lamp) {
    const int outset = window::focusRing(static_cast<int>(windowDpi(lamp.window))).outset;
    RECT ring = placeOf(lamp);
    InflateRect(&ring, outset, outset);
    return ring;
}

// The housing that holds `lamp`, if any.
const Lamp* housingHolding(const Lamp& lamp) {
    return lamp.housing != nullptr ? findLamp(lamp.housing) : nullptr;
}

bool cuesShown(const Parent* parent) {
    BOOL always = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0);
    return always || (parent != nullptr && parent->cues);
}

// Fills `lamp` with its colour in `dc`, whose origin is at `origin` of the
// parent's client area; the housing of the focused lamp draws its ring.
void fillLamp(HDC dc, const Lamp& lamp, POINT origin, const RECT& area) {
    SetDCBrushColor(dc, static_cast<COLORREF>(lamp.colour));
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const Lamp* focus = findLamp(focusedLamp);
    if (focus == nullptr || focus == &lamp || focus->parent != lamp.parent ||
        housingHolding(*focus) != &lamp || !cuesShown(findParent(lamp.parent)))
        return;
    RECT ring = ringAround(*focus);
    OffsetRect(&ring, -origin.x, -origin.y);
    const int width = window::focusRing(static_cast<int>(windowDpi(lamp.window))).width;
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

// The ring around the focused lamp changed: its lamps are drawn again.
void refreshRing(HWND lamp) {
    if (const Lamp* found = findLamp(lamp))
        if (Parent* parent = findParent(found->parent))
            parent->waiting = true;
}

void forgetLamp(HWND window) {
    const auto gone = std::find_if(lamps.begin(), lamps.end(),
                                   [&](const Lamp& lamp) { return lamp.window == window; });
    if (gone == lamps.end())
        return;
    const HWND parent = gone->parent;
    lamps.erase(gone);
    if (focusedLamp == window)
        focusedLamp = nullptr;
    if (std::none_of(lamps.begin(), lamps.end(),
                     [&](const Lamp& lamp) { return lamp.parent == parent; })) {
        if (Parent* empty = findParent(parent)) {
            forgetOffscreen(*empty);
            parents.erase(parents.begin() + (empty - parents.data()));
        }
    }
}

// The housing that holds the lamps of `window`, if they have one.
Lamp* housingOf(HWND window) {
    for (const Lamp& lamp : lamps)
        if (lamp.parent == window && lamp.housing != nullptr)
            return findLamp(lamp.housing);
    return nullptr;
}

// Draws the lamps' column of `window` (where its lamps lie, from the top of
// the stacking order down) into `dc`, whose origin lies at `at` of the
// window's client area: from the bottom up off the screen, then copied in one
// piece, so that the lamps a phase change turns off and on reach the screen
// together.
void drawColumn(HWND window, Parent& parent, HDC dc, POINT at) {
    RECT column{};
    for (const Lamp& lamp : lamps)
        if (lamp.parent == window && lamp.shown) {
            const RECT place = placeOf(lamp);
            UnionRect(&column, &column, &place);
        }
    const SIZE size{column.right - column.left, column.bottom - column.top};
    if (size.cx <= 0 || size.cy <= 0)
        return;
    if (parent.memory == nullptr || parent.size.cx != size.cx || parent.size.cy != size.cy) {
        forgetOffscreen(parent);
        parent.memory = CreateCompatibleDC(dc);
        parent.bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
        if (parent.memory != nullptr && parent.bitmap != nullptr) {
            parent.original = SelectObject(parent.memory, parent.bitmap);
            parent.size = size;
        } else {
            if (parent.bitmap != nullptr)
                DeleteObject(parent.bitmap);
            if (parent.memory != nullptr)
                DeleteDC(parent.memory);
            parent.memory = nullptr;
            parent.bitmap = nullptr;
        }
    }
    HDC target = parent.memory != nullptr ? parent.memory : dc;
    const POINT origin = parent.memory != nullptr ? POINT{column.left, column.top} : at;
    for (auto lamp = lamps.rbegin(); lamp != lamps.rend(); ++lamp)
        if (lamp->parent == window && lamp->shown) {
            RECT area = placeOf(*lamp);
            OffsetRect(&area, -origin.x, -origin.y);
            fillLamp(target, *lamp, origin, area);
        }
    if (target != dc)
        BitBlt(dc, column.left - at.x, column.top - at.y, size.cx, size.cy, target, 0, 0, SRCCOPY);
}

LRESULT CALLBACK lampProc(HWND lamp, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_NCCREATE:
        try {
            const auto& create = *reinterpret_cast<CREATESTRUCTW*>(lParam);
            Lamp made{lamp, create.hwndParent};
            made.rect = {create.x, create.y, create.x + create.cx, create.y + create.cy};
            made.shown = (create.style & WS_VISIBLE) != 0;
            lamps.push_back(made);
            parentOf(lamps.back().parent);
        } catch (...) {
            return FALSE; // out of memory: the window is not made
        }
        return DefWindowProcW(lamp, message, wParam, lParam);
    case WM_NCDESTROY:
        forgetLamp(lamp);
        return DefWindowProcW(lamp, message, wParam, lParam);
    case WM_WINDOWPOSCHANGED:
        if (Lamp* found = findLamp(lamp))
            notePlace(*found);
        return DefWindowProcW(lamp, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(lamp, &paint);
        if (const Lamp* found = findLamp(lamp)) {
            const RECT place = placeOf(*found);
            Parent* parent = findParent(found->parent);
            // The housing, which does not clip the lamps above it, draws
            // them all.
            if (parent != nullptr && housingOf(found->parent) == found)
                drawColumn(found->parent, *parent, dc, {place.left, place.top});
            else
                fillLamp(dc, *found, {place.left, place.top}, paint.rcPaint);
        }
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
        focusedLamp = lamp;
        refreshRing(lamp);
        SendMessageW(GetParent(lamp), WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(lamp)), LampGotFocus),
                     reinterpret_cast<LPARAM>(lamp));
        return 0;
    case WM_KILLFOCUS:
        if (focusedLamp == lamp)
            focusedLamp = nullptr;
        refreshRing(lamp);
        return 0;
    case WM_GETDLGCODE:
        // The arrow keys are the window session's, as in a radio group: the
        // dialog manager does not move the focus by them.
        return DLGC_WANTARROWS;
    default:
        return DefWindowProcW(lamp, message, wParam, lParam);
    }
}

} // namespace

void showFocusCues(HWND window, bool shown) {
    Parent& parent = parentOf(GetAncestor(window, GA_ROOT));
    if (shown == parent.cues)
        return;
    parent.cues = shown;
    if (findLamp(focusedLamp) != nullptr)
        parent.waiting = true;
}

void holdLamps(HWND housing, std::span<const HWND> held) {
    for (const HWND window : held)
        if (Lamp* lamp = findLamp(window))
            lamp->housing = housing;
}

void forgetFocusCues(HWND window) {
    parentOf(GetAncestor(window, GA_ROOT)).cues = false;
}

void registerLampClass(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, LampClassName, &existing))
        return;
    WNDCLASSEXW lampClass{};
    lampClass.cbSize = sizeof lampClass;
    lampClass.style = CS_OWNDC; // the housing draws through its own, kept
    lampClass.lpfnWndProc = lampProc;
    lampClass.hInstance = instance;
    lampClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    lampClass.lpszClassName = LampClassName;
    RegisterClassExW(&lampClass);
}

void setLampColour(HWND window, Colour colour) {
    Lamp* lamp = findLamp(window);
    if (lamp == nullptr || lamp->colour == colour)
        return;
    lamp->colour = colour;
    if (Parent* parent = findParent(lamp->parent))
        parent->waiting = true;
}

void paintLampsNow(HWND window) noexcept {
    Parent* parent = findParent(window);
    if (parent == nullptr || !parent->waiting)
        return;
    parent->waiting = false;
    // Through the housing's own device context where the lamps have one: it
    // lies under them and does not clip them, and being its own, it is kept
    // rather than asked for and clipped again at each change.
    if (Lamp* housing = housingOf(window)) {
        if (housing->ownDc == nullptr)
            housing->ownDc = GetDC(housing->window);
        if (housing->ownDc != nullptr) {
            drawColumn(window, *parent, housing->ownDc, {housing->rect.left, housing->rect.top});
            return;
        }
    }
    // Else one device context of the window, not clipped to its children.
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    if (dc == nullptr)
        return;
    drawColumn(window, *parent, dc, {0, 0});
    ReleaseDC(window, dc);
}

} // namespace ostavrin::runtime
