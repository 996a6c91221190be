// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QAccessible>

namespace ostavrin::qt {

// Has screen readers see the program's widgets as what they are: every
// line edit answers through TextBoxAccessible; a top-level plain widget is a
// window (FrameAccessible), whose last child is its Announcer's status area;
// a housing's lamps are radio buttons inside it, the housing their group
// (PictureBoxAccessible); a ButtonWidget tells its access key
// (ButtonAccessible). What the toolkit tells them goes through
// filterUpdate. Safe to call more than once; call it before the first
// window is made.
void installAccessibility();

} // namespace ostavrin::qt
