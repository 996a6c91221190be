// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"
#include "qt/core_names.h"

#include <QAccessibleObject>

#include <cstddef>

namespace ostavrin::qt {

// The announcer's status area: named by the window's state, nothing to
// show, its notifications.
class StatusAreaAccessible : public QAccessibleObject {
  public:
    // The pointer goes to the base for object() and is kept again as an Announcer for the calls
    // below. area_ owns nothing, so it is good only while the announcer lives.
    explicit StatusAreaAccessible(Announcer* area) : QAccessibleObject(area), area_(area) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(area_->notificationCount()); }
    // The index is checked while still signed: cast first, -1 would become a huge position. With
    // two notifications, 0 and 1 are answered, and -1 and 2 give null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(
            area_->notification(static_cast<std::size_t>(index)));
    }
    // The inverse of child(). It compares the objects behind the interfaces, not the interface
    // pointers, and a null child ends at -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child != nullptr && child->object() == area_->notification(std::size_t(i)))
                return i;
        return -1;
    }
    // Read from the announcer at each call, so a new status shows without any copy to refresh
    // here. Other kinds of text, such as a description or value, are empty.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? area_->status() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
};

// One notification, with no name of its own: a screen reader reads its
// label, which it keeps in its list only when it differs from the name.
class NotificationAccessible : public QAccessibleObject {
  public:
    // The notification object is taken once, here, while its label is looked up by index_ at each
    // call. The two agree only as long as the notification keeps its position in the announcer.
    NotificationAccessible(Announcer* area, std::size_t index)
        : QAccessibleObject(area->notification(index)), area_(area), index_(index) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(area_->notificationLabel(index_))
                          : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == area_->notificationLabel(index_) ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
    std::size_t index_;
};

// The label of one notification: its message.
class NotificationLabelAccessible : public QAccessibleObject {
  public:
    NotificationLabelAccessible(Announcer* area, std::size_t index)
        : QAccessibleObject(area->notificationLabel(index)), area_(area), index_(index) {}

    // One step up the chain from label to notification to status area. It must mirror
    // NotificationAccessible::child(), or a reader walking up lands elsewhere than it came from.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_->notification(index_));
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The message is the label's name, so this is where a reader finds the words that the
    // notification above it leaves out.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? area_->notificationText(index_) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
    std::size_t index_;
};

} // namespace ostavrin::qt
