// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace ostavrin::runtime {

// A push button that Enter and keypad Enter press, as Space does, whether or
// not it sits in a dialog. The arrow keys do nothing on it: they neither
// move the focus nor press it. Its caption's access key takes the focus to
// it before pressing it, as a click does: a press that locks the control
// with the focus then passes no focus on to another.
class ButtonWidget : public QPushButton {
    Q_OBJECT
  public:
    explicit ButtonWidget(const QString& caption, QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ostavrin::runtime
