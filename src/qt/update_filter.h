// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"

class QAccessibleEvent;

namespace ostavrin::qt {

// What the toolkit tells screen readers, less what would mislead them: a
// line edit's selection change is told only once the screen reader has been
// told the edit has the focus, and while it has it. The focus event tells
// the selection a box arrives with (Tab selects its text), and the selection
// a box loses as the focus leaves goes untold. Installed as the toolkit's
// update handler.
void filterUpdate(QAccessibleEvent* event);

} // namespace ostavrin::qt
