// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lamp_records.h"
#include "win32/core_names.h"

namespace ostavrin::win32::lamp_records {

// Lets go of the parent's off-screen copy of the lamps' column.
void forgetOffscreen(Parent& parent);
// Fills `lamp` with its colour in `dc`, whose origin is at `origin` of the
// parent's client area; the housing of the focused lamp draws its ring.
void fillLamp(HDC dc, const Lamp& lamp, POINT origin, const RECT& area);
// Draws the lamps' column of `window` into `dc`, whose origin lies at `at`
// of the window's client area.
void drawColumn(HWND window, Parent& parent, HDC dc, POINT at);

} // namespace ostavrin::win32::lamp_records
