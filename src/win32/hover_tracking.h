// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

// Keeps `button` from waking the program while the pointer rests on it: its
// hot look is tracked at the system's hover time, and not at all once the
// pointer has rested on it for half a second.
void calmHoverTracking(HWND button) noexcept;
// Follows each mouse message the thread takes from its queue, before it is
// dispatched: a button hot with the pointer resting on it leaves its hot
// look when the pointer moves on another window.
void followPointerForHover(const MSG& message) noexcept;

} // namespace ostavrin::win32
