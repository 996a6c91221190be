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
    // The base constructor is given the Window role, so the plain widget is reported as a window.
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // The base class counts child widgets only. The announcer is a plain QObject, so it is missing
    // from that count and is added here.
    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcer() != nullptr ? 1 : 0);
    }
    // The status area takes the index just past the widgets: with three widgets, 0 to 2 go to the
    // base class and 3 is the area. indexOfChild must give the same number back.
    QAccessibleInterface* child(int index) const override {
        if (Announcer* area = announcer();
            area != nullptr && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(area);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The check on the child's object matters when the window has no announcer: a child
        // without an object would otherwise match, null against null, and get an index past the
        // end.
        if (child != nullptr && child->object() != nullptr && child->object() == announcer())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    // Looked up on each call, so an announcer made after this interface is still found. Only
    // direct children count, which keeps out an announcer that belongs to a window nested below
    // this one.
    Announcer* announcer() const {
        return widget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// The announcer's status area: no name, nothing to show, its notifications.
class StatusAreaAccessible : public QAccessibleObject {
  public:
    explicit StatusAreaAccessible(Announcer* area) : QAccessibleObject(area), area_(area) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(area_->notificationCount()); }
    QAccessibleInterface* child(int index) const override {
        // childCount() covers only the slots used so far, so a slot without a message stays out of
        // reach and notification() is not asked for an index its at() would throw on.
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(
            area_->notification(static_cast<std::size_t>(index)));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child != nullptr && child->object() == area_->notification(std::size_t(i)))
                return i;
        return -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
};

// One notification, named by its message.
class NotificationAccessible : public QAccessibleObject {
  public:
    NotificationAccessible(Announcer* area, std::size_t index)
        : QAccessibleObject(area->notification(index)), area_(area), index_(index) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The message is fetched when asked for, so once a slot is reused this same interface answers
    // with the new words.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? area_->notificationText(index_) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
    std::size_t index_;
};

// Qt asks with the object's own class name first and then with each base class's, so a class
// derived from QLineEdit gets here too. Returning null lets Qt go on looking.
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
    // The initialiser of a local static runs once, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

// As a direct child of the window, the announcer can be found by FrameAccessible. Its interfaces
// are registered by hand because interfaceFor makes none for an Announcer or a plain QObject.
Announcer::Announcer(QWidget* window) : QObject(window) {
    setObjectName("Announcer");
    // The accessibility cache owns these and deletes each with its object.
    QAccessible::registerAccessibleInterface(new StatusAreaAccessible(this));
    for (std::size_t i = 0; i < Kept; ++i) {
        notifications_[i].setObjectName(QStringLiteral("Announcement%1").arg(i + 1));
        QAccessible::registerAccessibleInterface(new NotificationAccessible(this, i));
    }
}

// The slots form a ring: with Kept at 4, messages one to four fill slots 0 to 3, and the fifth
// replaces the oldest, in slot 0.
void Announcer::announce(const QString& message) {
    const std::size_t slot = next_;
    next_ = (next_ + 1) % Kept;
    // Stored before any event goes out, since a screen reader may ask for the text while handling
    // one.
    messages_[slot] = message;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&notifications_[slot]);
    // True only for a slot's first use. used_ grows before the event, so the new notification
    // already counts as a child when it is announced; from the fifth message on, only ObjectShow
    // is sent.
    if (used_ < Kept && slot == used_) {
        ++used_;
        QAccessibleEvent created(shown, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    QAccessibleEvent appeared(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit announced(message);
}

} // namespace ostavrin::runtime
