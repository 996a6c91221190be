// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "qt/core_names.h"

#include "button_accessible.h"
#include "frame_accessible.h"
#include "picture_box_accessible.h"
#include "text_box_accessible.h"
#include "update_filter.h"

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

namespace ostavrin::qt {

namespace {

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new TextBoxAccessible(edit);
    if (auto* lamp = qobject_cast<LampWidget*>(object))
        return new PictureBoxAccessible(lamp);
    if (auto* button = qobject_cast<ButtonWidget*>(object))
        return new ButtonAccessible(button);
    // Reached only for a widget of no better-known kind (dialogs, message
    // boxes and menus are known by their own classes first).
    if (className == QLatin1String("QWidget"))
        if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
            return new FrameAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        QAccessible::installUpdateHandler(filterUpdate);
        return true;
    }();
    (void)installed;
}

} // namespace ostavrin::qt
