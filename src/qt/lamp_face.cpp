// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_face.h"
#include "qt/core_names.h"

#include "lamp_widget.h"
#include "x11_drawing.h"

#include <QPainter>

namespace ostavrin::qt {

LampFace::LampFace(LampWidget* lamp) : QWidget(lamp), lamp_(*lamp) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setGeometry(lamp->rect());
    // A window that chose pointer events of its own would have the
    // toolkit ask the X server about the pointer each time it entered.
    x11::passPointerToParent(winId());
}

bool LampFace::fill(const QColor& colour) {
    if (!checked_) {
        checked_ = true;
        if (!x11::rgbPixels(winId())) {
            deleteLater();
            return false;
        }
    }
    x11::fill(winId(), colour.rgb());
    filled_ = true;
    return true;
}

void LampFace::paintEvent(QPaintEvent*) {
    // Drawn elsewhere than on the screen (a grab), by the toolkit.
    if (redirected(nullptr) != nullptr) {
        QPainter(this).fillRect(rect(), lamp_.backColor());
        return;
    }
    if (!filled_)
        fill(lamp_.backColor());
}

} // namespace ostavrin::qt
