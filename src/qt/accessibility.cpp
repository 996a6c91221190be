// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "button_widget.h"
#include "lamp_widget.h"
#include "text_box_accessible.h"

#include "core/access_key.h"
#include "core/texts.h"
#include "qt/qt_text.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ostavrin::runtime {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A lamp that a housing holds: a screen reader finds it inside its housing.
bool isHeldLamp(QObject* object) {
    const auto* lamp = qobject_cast<LampWidget*>(object);
    return lamp != nullptr && lamp->housing() != nullptr;
}

// A top-level window: its widgets, less the lamps that their housing shows
// as its own, then the status area of its announcer, if it has one.
class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[std::size_t(index)]
                                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child)
                return static_cast<int>(i);
        return -1;
    }

  private:
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* face = QAccessibleWidget::child(i);
                face != nullptr && !isHeldLamp(face->object()))
                all.push_back(face);
        if (auto* area = widget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
            all.push_back(QAccessible::queryAccessibleInterface(area));
        return all;
    }
};

// A picture box. A housing is the group of its lamps, which are its
// children; a lamp that a housing holds is a radio button, checked when it
// is lit, whose duration box controls it. A housing is no control of its
// own: it takes no focus and is not shown as disabled.
class PictureBoxAccessible : public QAccessibleWidget {
  public:
    explicit PictureBoxAccessible(LampWidget* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override {
        if (isHousing())
            return QAccessible::Grouping;
        return lamp().housing() != nullptr ? QAccessible::RadioButton : QAccessibleWidget::role();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (isHousing()) {
            state.focusable = false;
            state.disabled = false;
        } else if (lamp().housing() != nullptr) {
            state.checkable = true;
            state.checked = lamp().isChecked();
        }
        return state;
    }
    QAccessibleInterface* parent() const override {
        if (LampWidget* housing = lamp().housing())
            return QAccessible::queryAccessibleInterface(housing);
        return QAccessibleWidget::parent();
    }
    // A picture box holds nothing but lamps (the window a lamp may have for
    // its colour is not a control).
    int childCount() const override {
        return isHousing() ? static_cast<int>(lamp().lamps().size()) : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (!isHousing())
            return nullptr;
        const auto& lamps = lamp().lamps();
        if (index < 0 || index >= static_cast<int>(lamps.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(lamps[std::size_t(index)].data());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!isHousing())
            return -1;
        const auto& lamps = lamp().lamps();
        for (std::size_t i = 0; i < lamps.size(); ++i)
            if (child != nullptr && child->object() == lamps[i])
                return static_cast<int>(i);
        return -1;
    }
    // A lamp is pressed as a click presses it: it takes the focus, which
    // lights it while the signal is stopped.
    QStringList actionNames() const override {
        if (isHousing() || lamp().housing() == nullptr)
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && lamp().housing() != nullptr) {
            if (lamp().isEnabled())
                lamp().setFocus(Qt::OtherFocusReason);
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations found = QAccessibleWidget::relations(match);
        if (QWidget* control = lamp().controlledBy();
            control != nullptr && match & QAccessible::Controller)
            found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Controller});
        return found;
    }

  private:
    LampWidget& lamp() const { return *static_cast<LampWidget*>(widget()); }
    bool isHousing() const { return !lamp().lamps().empty(); }
};

// A button's caption as it reads, with the access key it marks.
window::ReadCaption captionOf(const QPushButton& button) {
    return window::readCaption(button.text().toStdString());
}

// A push button named by its caption, pressed by its action, with its key
// binding told as screen readers read it: the access key of its caption,
// then a path and a shortcut, which a button has none of.
class ButtonAccessible : public QAccessibleWidget {
  public:
    explicit ButtonAccessible(ButtonWidget* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return !button().accessibleName().isEmpty() ? button().accessibleName()
                                                        : qs(captionOf(button()).text);
        case QAccessible::Accelerator:
            return {};
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button().isDown();
        state.defaultButton = button().isDefault();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (button().isEnabled())
                button().click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction())
            return QAccessibleWidget::keyBindingsForAction(action);
        const std::string key = captionOf(button()).key;
        if (key.empty())
            return {};
        return {qs(texts::fill(texts::AccessKeyBinding, {{"key", key}})), QString(), QString()};
    }

  private:
    ButtonWidget& button() const { return *static_cast<ButtonWidget*>(widget()); }
};

// The announcer's status area: named by the window's state, nothing to
// show, its notifications.
class StatusAreaAccessible : public QAccessibleObject {
  public:
    explicit StatusAreaAccessible(Announcer* area) : QAccessibleObject(area), area_(area) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(area_->notificationCount()); }
    QAccessibleInterface* child(int index) const override {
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

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_->notification(index_));
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? area_->notificationText(index_) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer* area_;
    std::size_t index_;
};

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

// The object of the last focus event told to screen readers.
QPointer<QObject> toldFocus;

// Passes an event on to the platform's screen reader bridge, which gets
// every event while no handler is installed.
void tellPlatform(QAccessibleEvent* event) {
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

void filterUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        toldFocus = event->object();
    if (event->type() == QAccessible::TextSelectionChanged)
        if (auto* edit = qobject_cast<QLineEdit*>(event->object());
            edit != nullptr && (!edit->hasFocus() || toldFocus != edit))
            return;
    tellPlatform(event);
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

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
lampsControlledBy(QWidget* control, QAccessible::Relation match) {
    Relations found;
    if (control == nullptr || !(match & QAccessible::Controlled) ||
        control->parentWidget() == nullptr)
        return found;
    for (LampWidget* lamp :
         control->parentWidget()->findChildren<LampWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (lamp->controlledBy() == control)
            found.append({QAccessible::queryAccessibleInterface(lamp), QAccessible::Controlled});
    return found;
}

Announcer::Announcer(QWidget* window) : QObject(window) {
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
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Announcer::announce(const QString& message) {
    const std::size_t slot = next_;
    next_ = (next_ + 1) % Kept;
    messages_[slot] = message;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&notifications_[slot]);
    if (used_ < Kept && slot == used_) {
        ++used_;
        QAccessibleEvent created(shown, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    QAccessibleEvent renamed(QAccessible::queryAccessibleInterface(&labels_[slot]),
                             QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent appeared(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit announced(message);
}

} // namespace ostavrin::runtime
