// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "button_widget.h"
#include "qt/core_names.h"

#include "core/access_key.h"
#include "core/texts.h"
#include "qt/qt_text.h"

#include <QAccessibleWidget>

namespace ostavrin::qt {

// A button's caption as it reads, with the access key it marks.
inline window::ReadCaption captionOf(const QPushButton& button) {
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

} // namespace ostavrin::qt
