// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QColor>
#include <QWidget>

namespace ostavrin::qt {

class LampWidget;

// The lamp as the X server draws it: a window of its own over the whole lamp
// whose background is the lamp's colour, filled by the server on every
// change and exposure. The lamp itself stays a plain widget (with a window
// of its own, taking the focus would move the X server's focus to it and
// back); the face takes no focus and leaves the pointer's events to it.
class LampFace final : public QWidget {
  public:
    explicit LampFace(LampWidget* lamp);

    // Shows `colour`; false, and gone, where the window's pixels are not
    // plain red, green and blue.
    bool fill(const QColor& colour);

    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const LampWidget& lamp_;
    bool checked_ = false;
    bool filled_ = false;
};

} // namespace ostavrin::qt
