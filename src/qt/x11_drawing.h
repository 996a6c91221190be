// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QRgb>
#include <QWindow>

namespace ostavrin::qt::x11 {

// Whether the program is on an X server (Qt's xcb platform) and this build
// can talk to it.
bool available();
// Whether `window`'s pixels are 8 bits each of red, green and blue from the
// top down, as a QRgb's are.
bool rgbPixels(WId window);
// Makes `colour` the background of `window` and clears the window to it:
// the X server fills the window itself, now and on every exposure.
void fill(WId window, QRgb colour);
// The pointer's events in `window` go to its parent window instead.
void passPointerToParent(WId window);
// Sends what was asked of the X server to it now.
void flush();

} // namespace ostavrin::qt::x11
