// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "button_widget.h"
#include "qt/core_names.h"

namespace ostavrin::qt {

ButtonWidget::ButtonWidget(const QString& caption, QWidget* parent) : QPushButton(parent) {
    setCaption(caption);
}

void ButtonWidget::setCaption(const QString& caption) {
    setText(caption);
    // A shortcut would take Alt and the key before the window sees them.
    setShortcut(QKeySequence());
}

} // namespace ostavrin::qt
