// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"
#include "picture_box_accessible.h"
#include "qt/core_names.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace ostavrin::qt {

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

} // namespace ostavrin::qt
