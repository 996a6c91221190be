// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "announcer.h"
#include "qt/core_names.h"

#include "status_area_accessible.h"

#include <QAccessible>
#include <QWidget>

namespace ostavrin::qt {

Announcer::Announcer(QWidget* window) : QObject(window) {
    // Registered up front, because announce() later looks the interfaces of the notifications and
    // labels up by object.
    setObjectName("Announcer");
    // The accessibility cache owns these and deletes each with its object.
    QAccessible::registerAccessibleInterface(new StatusAreaAccessible(this));
    for (std::size_t i = 0; i < Kept; ++i) {
        notifications_[i].setObjectName(QStringLiteral("Announcement%1").arg(i + 1));
        labels_[i].setObjectName(QStringLiteral("Announcement%1Text").arg(i + 1));
        QAccessible::registerAccessibleInterface(new NotificationAccessible(this, i));
        QAccessible::registerAccessibleInterface(new NotificationLabelAccessible(this, i));
    }
}

void Announcer::setStatus(const QString& text) {
    if (text == status_)
        return;
    status_ = text;
    // status_ is already changed, so a screen reader that answers the event by asking for the name
    // can get the new one.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Announcer::announce(const QString& message) {
    // The slots are taken in a ring: once Kept messages have been announced, the next one takes
    // over the slot of the oldest.
    const std::size_t slot = next_;
    next_ = (next_ + 1) % Kept;
    messages_[slot] = message;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&notifications_[slot]);
    // True only the first time a slot is used. The first message finds slot 0 and used_ 0 and
    // raises used_ to 1, before the event, so that notificationCount() already includes it. When
    // slot 0 comes round again, used_ is Kept and no second creation is told.
    if (used_ < Kept && slot == used_) {
        ++used_;
        QAccessibleEvent created(shown, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    // The label's new text is told before the notification appears, since its appearing is what
    // makes a screen reader speak.
    QAccessibleEvent renamed(QAccessible::queryAccessibleInterface(&labels_[slot]),
                             QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent appeared(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit announced(message);
}

} // namespace ostavrin::qt
