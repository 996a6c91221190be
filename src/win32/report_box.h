// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/report_place.h"
#include "core/session.h"
#include "win32_api.h"

namespace ostavrin::runtime {

// Shows `report` in a message box owned by `window` (of density `dpi`, lying
// in `direction`), placed beside the window's signal, and returns once it is
// dismissed. Right to left, the box is mirrored and its text read right to
// left.
void showReportBox(HWND window, UINT dpi, const window::ReportView& report,
                   window::Direction direction);

} // namespace ostavrin::runtime
