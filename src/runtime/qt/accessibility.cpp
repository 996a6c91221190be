// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "text_box_accessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace ostavrin::runtime {

namespace {

// A top-level window, with the status area of its announcer, if it has one,
// after its widgets.
class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcer() != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        if (Announcer* area = announcer();
            area != nullptr && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(area);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child->object() != nullptr && child->object() == announcer())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    Announcer* announcer() const {
        return widget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// The announcer's status area: no name, nothing to show, one notification.
class StatusAreaAccessible : public QAccessibleObject {
  public:
    StatusAreaAccessible(Announcer* area, QObject* notification)
        : QAccessibleObject(area), notification_(notification) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(notification_) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == notification_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

  private:
    QObject* notification_;
};

// The notification, named by the last message.
class NotificationAccessible : public QAccessibleObject {
  public:
    NotificationAccessible(QObject* notification, Announcer* area)
        : QAccessibleObject(notification), area_(area) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? area_->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new TextBoxAccessible(edit);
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
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QWidget* window) : QObject(window) {
    setObjectName("Announcer");
    notification_.setObjectName("Announcement");
    // The accessibility cache owns both and deletes each with its object.
    QAccessible::registerAccessibleInterface(new StatusAreaAccessible(this, &notification_));
    QAccessible::registerAccessibleInterface(new NotificationAccessible(&notification_, this));
}

void Announcer::announce(const QString& message) {
    message_ = message;
    QAccessibleEvent shown(QAccessible::queryAccessibleInterface(&notification_),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(message);
}

} // namespace ostavrin::runtime
