// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The lamps of the thread as the picture box's window class keeps them, for
// its procedure (lamp_window.cpp) and its drawing (lamp_drawing.cpp).

#include "core/controls.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <vector>

namespace ostavrin::win32::lamp_records {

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
extern thread_local std::vector<Lamp> lamps;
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
extern thread_local std::vector<Parent> parents;
// The lamp that has the focus, if any.
extern thread_local HWND focusedLamp;

// A lamp's rectangle in its parent's client coordinates.
inline RECT placeOf(const Lamp& lamp) {
    return lamp.rect;
}

Lamp* findLamp(HWND window);
Parent* findParent(HWND window);
// The parent's record, made if it has none.
Parent& parentOf(HWND window);
// The housing that holds `lamp`, if any.
const Lamp* housingHolding(const Lamp& lamp);
// The housing that holds the lamps of `window`, if they have one.
Lamp* housingOf(HWND window);

} // namespace ostavrin::win32::lamp_records
