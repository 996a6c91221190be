// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "lamp_widget.h"
#include "qt/core_names.h"

#include "lamp_face.h"
#include "lamp_housing.h"
#include "x11_drawing.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

namespace ostavrin::qt {

LampWidget::LampWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The whole rectangle is painted every time; nothing behind shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LampWidget::setBackColor(const QColor& colour) {
    if (colour == backColor_)
        return;
    backColor_ = colour;
    // When fill() returns false the face has already scheduled its own deletion, so the pointer is
    // dropped at once and the lamp paints itself from now on. When it returns true the colour is
    // shown and no repaint is asked for.
    if (face_ == nullptr || !face_->fill(colour)) {
        face_ = nullptr;
        update();
    }
    emit backColorChanged(colour);
}

void LampWidget::setChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    QAccessible::State changed;
    // The event's flags name which states changed, not their new values, so this is true even when
    // the lamp goes out. The new value is already in checked_.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Without an X server face_ stays null, and setBackColor() falls back on update() and
// paintEvent().
void LampWidget::drawByWindowSystem() {
    if (x11::available())
        face_ = new LampFace(this);
}

void LampWidget::resizeEvent(QResizeEvent* event) {
    // The face is a child widget, which the toolkit does not resize with its parent, so it is
    // fitted to the lamp by hand.
    QWidget::resizeEvent(event);
    if (face_ != nullptr)
        face_->setGeometry(rect());
    // The ring follows the lamp as the zoom moves it.
    if (housing_ != nullptr)
        housing_->placeRing();
}

void LampWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (housing_ != nullptr)
        housing_->placeRing();
}

void LampWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), backColor_);
}

// Defined here because reading the QPointer needs the full type of LampHousing, which the header
// only declares.
LampHousing* LampWidget::housing() const {
    return housing_;
}

void LampWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The ring is placed before the signal, so whoever receives focusGained() finds it already
    // around this lamp.
    if (housing_ != nullptr)
        housing_->placeRing();
    emit focusGained();
}

void LampWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // placeRing() looks at all the held lamps afresh, so if another one has taken the focus the
    // ring goes straight to it.
    if (housing_ != nullptr)
        housing_->placeRing();
}

void sendLampDrawing() {
    x11::flush();
}

} // namespace ostavrin::qt
