// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
// The picture box's window class: its registration and procedure, and the
// state the window session and the controls set on it.
#include "lamp_window.h"
#include "win32/core_names.h"

#include "lamp_drawing.h"

#include <algorithm>

namespace ostavrin::win32 {

using namespace lamp_records;

namespace {

static_assert(LampGotFocus > 0x0FFF, "a standard control's notification code");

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

} // namespace ostavrin::win32
