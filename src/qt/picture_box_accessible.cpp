// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "picture_box_accessible.h"
#include "qt/core_names.h"

#include <QWidget>

namespace ostavrin::qt {

// Finds the lamps by asking each LampWidget beside the control for its controlledBy(), so the link
// is read from the lamp's side alone.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
lampsControlledBy(QWidget* control, QAccessible::Relation match) {
    Relations found;
    if (control == nullptr || !(match & QAccessible::Controlled) ||
        control->parentWidget() == nullptr)
        return found;
    // Only direct children of the parent are searched, so a lamp is found only if it shares the
    // control's parent.
    for (LampWidget* lamp :
         control->parentWidget()->findChildren<LampWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (lamp->controlledBy() == control)
            found.append({QAccessible::queryAccessibleInterface(lamp), QAccessible::Controlled});
    return found;
}

} // namespace ostavrin::qt
