// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/qt/qt_text.h"

#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string_view>

class QLineEdit;
class QPushButton;

class QWidget;

namespace ostavrin::window {

using runtime::qs;

// The window's icon: its 16 and 32 pixel images, PNG files in the program's
// resources. The toolkit reads PNG itself, so making the icon loads no
// image-format plugin at start-up.
QIcon applicationIcon();

// The default font may be wider than the one the layout was drawn for:
// shrinks the widget's font until each of `texts` fits in `available`
// pixels. Widths scale with the point size, so one guess nearly always fits;
// each further font size tried costs a font load at start-up.
void fitFont(QWidget& widget, int available, const QStringList& texts);

// Both captions of the button, within its `width` in pixels.
void fitCaptions(QPushButton& button, int width);

// Every accepted duration of up to ten digits and a sign, whole, in the box
// of `size` pixels as it is when it does not have the focus.
void fitDurations(QLineEdit& box, QSize size);

} // namespace ostavrin::window
