// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "button_widget.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QShortcutEvent>

namespace ostavrin::runtime {

ButtonWidget::ButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void ButtonWidget::setKeyBinding(const QKeySequence& keys) {
    keyBinding_ = keys;
    if (shortcut_ == nullptr) {
        shortcut_ = new QShortcut(this);
        shortcut_->setContext(Qt::WindowShortcut);
        // One press per key press: a held key does not toggle the signal on and off.
        shortcut_->setAutoRepeat(false);
        connect(shortcut_, &QShortcut::activated, this, [this] {
            if (!isEnabled() || !isVisible())
                return;
            // Pressed as a click presses it: the focus goes to the button
            // first, straight from wherever it was. A press that disables
            // the control with the focus then passes no focus on to a lamp.
            setFocus(Qt::ShortcutFocusReason);
            click();
        });
    }
    shortcut_->setKey(keys);
    shortcut_->setEnabled(!keys.isEmpty());
}

bool ButtonWidget::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->key() == shortcut() && isEnabled())
        setFocus(Qt::ShortcutFocusReason);
    return QPushButton::event(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        // Taken here, so that it reaches neither the button's own focus
        // moving nor the window.
        event->accept();
        return;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter || !plain) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // One press per key press: a held key does not toggle the signal on and off.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace ostavrin::runtime
