// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "lamp_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace ostavrin::runtime {

LampWidget::LampWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The whole rectangle is painted every time; nothing behind shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LampWidget::setBackColor(const QColor& colour) {
    if (colour == backColor_)
        return;
    backColor_ = colour;
    update();
    emit backColorChanged(colour);
}

void LampWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), backColor_);
}

void LampWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusGained();
}

} // namespace ostavrin::runtime
