// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "button_widget.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace ostavrin::runtime {

ButtonWidget::ButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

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
