// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "button_widget.h"

#include <QKeyEvent>

namespace ostavrin::runtime {

ButtonWidget::ButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
