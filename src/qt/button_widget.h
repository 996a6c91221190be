// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QPushButton>

class QShortcut;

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

    // A key that presses the button from anywhere in its window, whatever
    // its caption: it takes the focus to the button, as a click does, and
    // presses it. Screen readers are told it as the button's key binding.
    // An empty sequence removes it.
    void setKeyBinding(const QKeySequence& keys);
    QKeySequence keyBinding() const { return keyBinding_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QKeySequence keyBinding_;
    QShortcut* shortcut_ = nullptr;
};

} // namespace ostavrin::runtime
