// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include "qt/qt_text.h"

#include <QString>
#include <QStringList>

#include "core/text_fitting.h"

#include <string_view>

class QLineEdit;
class QPushButton;

class QFont;

namespace ostavrin::qt {

// Both captions of the button, within `room` pixels (captionRoom), in the
// user's font or as little smaller as they need.
void fitCaptions(QPushButton& button, TextExtent room);

// The box's text in its parent's font, which is the user's, or as little
// smaller as the text needs; again whenever the text changes.
void fitDurationText(QLineEdit& box);

// How wide text is drawn in `font` at a size in points.
Measure measureWith(const QFont& font);

// Where the box draws its text, in pixels, as it is when it does not have
// the focus.
TextExtent durationTextArea(const QLineEdit& box);

} // namespace ostavrin::qt
