// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
// The lamps drawn: each lamp's colour, the focus ring the housing draws
// around the focused one, and the lamps' column drawn off the screen and
// copied in one piece, so that the lamps a phase change turns off and on
// reach the screen together.
#include "lamp_drawing.h"
#include "win32/core_names.h"

#include "density.h"
#include "lamp_window.h"

#include "core/lamp_group.h"

namespace ostavrin::win32 {

using namespace lamp_records;

namespace {

// The focus ring's outer edge around `lamp`, in its parent's coordinates.
RECT ringAround(const Lamp& lamp) {
    const int outset = window::focusRing(static_cast<int>(windowDpi(lamp.window))).outset;
    RECT ring = placeOf(lamp);
    InflateRect(&ring, outset, outset);
    return ring;
}

bool cuesShown(const Parent* parent) {
    BOOL always = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0);
    return always || (parent != nullptr && parent->cues);
}

} // namespace

namespace lamp_records {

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

} // namespace lamp_records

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

} // namespace ostavrin::win32
