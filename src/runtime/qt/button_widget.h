// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace ostavrin::runtime {

// A push button that Enter and keypad Enter press, as Space does, whether or
// not it sits in a dialog.
class ButtonWidget : public QPushButton {
    Q_OBJECT
  public:
    explicit ButtonWidget(const QString& caption, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ostavrin::runtime
