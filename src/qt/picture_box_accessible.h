// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lamp_housing.h"
#include "lamp_widget.h"
#include "qt/core_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

namespace ostavrin::qt {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A lamp that a housing holds: a screen reader finds it inside its housing.
inline bool isHeldLamp(QObject* object) {
    const auto* lamp = qobject_cast<LampWidget*>(object);
    return lamp != nullptr && lamp->housing() != nullptr;
}

// A picture box. A housing is the group of its lamps, which are its
// children; a lamp that a housing holds is a radio button, checked when it
// is lit, whose duration box controls it. A housing is no control of its
// own: it takes no focus and is not shown as disabled.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleAttributesInterface {
#else
class PictureBoxAccessible : public QAccessibleWidget {
#endif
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
        if (LampHousing* housing = lamp().housing())
            return QAccessible::queryAccessibleInterface(housing);
        return QAccessibleWidget::parent();
    }
    // A picture box holds nothing but lamps (the window a lamp may have for
    // its colour is not a control).
    int childCount() const override {
        return isHousing() ? static_cast<int>(heldLamps().size()) : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (!isHousing())
            return nullptr;
        const auto& lamps = heldLamps();
        if (index < 0 || index >= static_cast<int>(lamps.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(lamps[std::size_t(index)].data());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!isHousing())
            return -1;
        const auto& lamps = heldLamps();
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

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A held lamp's place in its housing, from the top, and the housing's
    // number of lamps, which a screen reader reads as "1 of 3". Qt 6.8 passes
    // them on as the object's attributes.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::AttributesInterface && lamp().housing() != nullptr)
            return static_cast<QAccessibleAttributesInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        LampHousing* housing = lamp().housing();
        if (key != QAccessible::Attribute::Custom || housing == nullptr)
            return {};
        const auto& lamps = housing->lamps();
        for (std::size_t i = 0; i < lamps.size(); ++i)
            if (lamps[i] == &lamp())
                return QVariant::fromValue(
                    QHash<QString, QString>{{QStringLiteral("posinset"), QString::number(i + 1)},
                                            { QStringLiteral("setsize"),
                                              QString::number(lamps.size()) }});
        return {};
    }
#endif

  private:
    LampWidget& lamp() const {
        return *static_cast<LampWidget*>(widget());
    }
    // The lamps this picture box holds, if it is their housing.
    const std::vector<QPointer<LampWidget>>& heldLamps() const {
        static const std::vector<QPointer<LampWidget>> none;
        const auto* housing = qobject_cast<const LampHousing*>(widget());
        return housing != nullptr ? housing->lamps() : none;
    }
    bool isHousing() const {
        return !heldLamps().empty();
    }
};

// The relations of a control to the lamps whose value it governs (see
// LampWidget::setControlledBy): the control is their controller.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
lampsControlledBy(QWidget* control, QAccessible::Relation match);

} // namespace ostavrin::qt
