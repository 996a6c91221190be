// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/controls.h"
#include "qt/core_names.h"
#include "qt_timer.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;

namespace ostavrin::qt {

class ButtonWidget;
class LampWidget;

// The screen colour of a 0x00BBGGRR value.
QColor toQColor(Colour colour);

// The control operations on Qt widgets. The widgets belong to the window;
// an operation on a widget that is gone fails with a run-time error.

// Each keeps its control's name, so that an operation on a widget that is
// gone says which control and member failed.
template <typename Widget> class QtControl {
  protected:
    explicit QtControl(Widget* widget);
    Widget& widget(const char* member) const;

  private:
    QPointer<Widget> widget_;
    std::string name_;
};

class QtPictureBox final : public PictureBox, QtControl<LampWidget> {
  public:
    explicit QtPictureBox(LampWidget* widget);
    void setBackColor(Colour colour) override;
    void setEnabled(bool enabled) override;
    void setFocus() override;
};

class QtTextBox final : public TextBox, QtControl<QLineEdit> {
  public:
    explicit QtTextBox(QLineEdit* widget);
    ~QtTextBox() override;
    QtTextBox(const QtTextBox&) = delete;
    QtTextBox& operator=(const QtTextBox&) = delete;
    std::string text() const override;
    void setEnabled(bool enabled) override;
    // Counts the box's text changes, however made.
    std::optional<std::uint64_t> revision() const override { return revision_; }

  private:
    std::uint64_t revision_ = 0;
    QMetaObject::Connection counting_;
};

class QtCommandButton final : public CommandButton, QtControl<ButtonWidget> {
  public:
    explicit QtCommandButton(ButtonWidget* widget);
    void setCaption(std::string_view caption) override;
};

} // namespace ostavrin::qt
