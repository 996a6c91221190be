// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QPushButton>

namespace ostavrin::qt {

// The button: its caption marks its access key ('&'), which the window
// session answers (core/input.h), as it does Space and Enter on it; the
// toolkit takes no shortcut from the caption.
class ButtonWidget : public QPushButton {
    Q_OBJECT
  public:
    explicit ButtonWidget(const QString& caption, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
};

} // namespace ostavrin::qt
