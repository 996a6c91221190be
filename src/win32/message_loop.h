// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include "win32_api.h"
#include "win32_timer.h"

namespace ostavrin::win32 {

// Runs the thread's messages until WM_QUIT and returns its exit code, the
// timer's expiry taken as soon as it is signalled, ahead of waiting
// messages. Each key going down or up in `window` is first sent to it as
// KeyMessage (lParam: the window::KeyInput, with no row); what it answers
// nonzero to, the window has taken. The others go through the dialog
// keyboard handling of `window` (Tab and Shift+Tab through the focus order).
// A press of a mouse button in it is sent to it as PointerMessage (lParam:
// the window pressed) before it goes on. The mouse messages of `window` go
// to its tooltip `tips` as well (see followPointer).
int runMessageLoop(HWND window, HWND tips, Win32Timer& timer) noexcept;
inline constexpr UINT KeyMessage = WM_APP + 2;
inline constexpr UINT PointerMessage = WM_APP + 3;

// Tells the system the thread is idle: what it has painted goes to the
// screen now, and a paint made within the next 50 ms waits for the thread's
// next wait instead of going alone. (Wine sends a paint to the screen by
// itself when the thread has not looked for messages for 50 ms.)
void markIdle() noexcept;

// Paints at once whatever the last step invalidated in `window`, the lamps
// first, in one burst, so that the lamps a phase change turns off and on
// reach the screen together.
void paintNow(HWND window) noexcept;

} // namespace ostavrin::win32
