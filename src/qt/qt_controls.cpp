// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "qt_controls.h"
#include "qt/core_names.h"

#include "button_widget.h"
#include "core/runtime_error.h"
#include "lamp_widget.h"
#include "qt_text.h"

#include <QLineEdit>

namespace ostavrin::qt {

QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

template <typename Widget>
QtControl<Widget>::QtControl(Widget* widget)
    : widget_(widget), name_(widget->objectName().toStdString()) {}

template <typename Widget> Widget& QtControl<Widget>::widget(const char* member) const {
    if (widget_.isNull())
        throw RuntimeError(ErrorKind::ControlFailed, name_, member, {});
    return *widget_;
}

QtPictureBox::QtPictureBox(LampWidget* widget) : QtControl(widget) {}
void QtPictureBox::setBackColor(Colour colour) {
    widget("BackColor").setBackColor(toQColor(colour));
}
void QtPictureBox::setEnabled(bool enabled) {
    LampWidget& lamp = widget("Enabled");
    // The toolkit passes the focus of a widget it disables on to the next
    // one, which for a lamp is another lamp, whose GotFocus would light it:
    // a locked lamp lets go of the focus instead.
    if (!enabled && lamp.hasFocus())
        lamp.clearFocus();
    lamp.setEnabled(enabled);
}
void QtPictureBox::setFocus() {
    widget("SetFocus").setFocus(Qt::OtherFocusReason);
}

QtTextBox::QtTextBox(QLineEdit* widget)
    : QtControl(widget),
      counting_(QObject::connect(widget, &QLineEdit::textChanged, [this] { ++revision_; })) {}
QtTextBox::~QtTextBox() {
    QObject::disconnect(counting_);
}
std::string QtTextBox::text() const {
    return widget("Text").text().toStdString();
}
void QtTextBox::setEnabled(bool enabled) {
    widget("Enabled").setEnabled(enabled);
}

QtCommandButton::QtCommandButton(ButtonWidget* widget) : QtControl(widget) {}
void QtCommandButton::setCaption(std::string_view caption) {
    widget("Caption").setCaption(qs(caption));
}

} // namespace ostavrin::qt
