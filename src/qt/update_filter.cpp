// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "update_filter.h"
#include "qt/core_names.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

namespace ostavrin::qt {

namespace {

// The object of the last focus event told to screen readers.
QPointer<QObject> toldFocus;

// Passes an event on to the platform's screen reader bridge, which gets
// every event while no handler is installed.
void tellPlatform(QAccessibleEvent* event) {
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

void filterUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        toldFocus = event->object();
    if (event->type() == QAccessible::TextSelectionChanged)
        if (auto* edit = qobject_cast<QLineEdit*>(event->object());
            edit != nullptr && (!edit->hasFocus() || toldFocus != edit))
            return;
    tellPlatform(event);
}

} // namespace ostavrin::qt
