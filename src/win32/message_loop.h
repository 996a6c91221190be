// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32_api.h"
#include "win32_timer.h"

namespace ostavrin::runtime {

// Runs the thread's messages until WM_QUIT and returns its exit code. Keys
// go through the dialog keyboard handling of `window` (Tab and Shift+Tab
// through the focus order, Enter and Space on the button), and the timer's
// expiry is taken as soon as it is signalled, ahead of waiting messages.
// The mouse messages of `window` go to its tooltip `tips` as well (see
// followPointer).
// A character typed with Alt in `window` is first sent to it as
// AccessKeyMessage (wParam: the character); what it answers nonzero to, the
// window has taken.
int runMessageLoop(HWND window, HWND tips, Win32Timer& timer) noexcept;
inline constexpr UINT AccessKeyMessage = WM_APP + 2;
// Ctrl+Plus, Ctrl+Minus and Ctrl+0 in `window` are sent to it as ZoomMessage
// (wParam: 1, -1 or 0) instead of going to the control with the focus.
inline constexpr UINT ZoomMessage = WM_APP + 3;

// Tells the system the thread is idle: what it has painted goes to the
// screen now, and a paint made within the next 50 ms waits for the thread's
// next wait instead of going alone. (Wine sends a paint to the screen by
// itself when the thread has not looked for messages for 50 ms.)
void markIdle() noexcept;

// Paints at once whatever the last step invalidated in `window`, the lamps
// first, in one burst, so that the lamps a phase change turns off and on
// reach the screen together.
void paintNow(HWND window) noexcept;

} // namespace ostavrin::runtime
