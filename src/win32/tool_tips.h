// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include "win32_api.h"

namespace ostavrin::win32 {

// Once a tip of `tips` has gone, the tooltip no longer looks for the pointer
// while it rests: its tools take their mouse messages from relayToToolTip.
void quietenToolTip(HWND tips) noexcept;
// Hands each mouse message of `window` and its controls, as the thread takes
// it from its queue, to its tooltip `tips` (if any), which shows a tool's
// tip, and hides it when the pointer leaves the tool, from them.
void relayToToolTip(HWND window, HWND tips, const MSG& message) noexcept;

} // namespace ostavrin::win32
