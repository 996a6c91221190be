// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

class QPushButton;

namespace ostavrin::window {

// The window's icon: its 16 and 32 pixel images, PNG files in the program's
// resources. The toolkit reads PNG itself, so making the icon loads no
// image-format plugin at start-up.
QIcon applicationIcon();

// The default font may be wider than the one the layout was drawn for:
// shrinks the button's font until both of its captions fit in `width`
// pixels. Widths scale with the point size, so one guess nearly always fits;
// each further font size tried costs a font load at start-up.
void fitCaptions(QPushButton& button, int width);

} // namespace ostavrin::window
