// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_housing.h"
#include "qt/core_names.h"

#include "core/lamp_group.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace ostavrin::qt {

namespace {

// The focus ring, in the toolkit's pixels (96 to the inch).
constexpr window::FocusRing Ring = window::focusRing(96);
const QColor RingColour = Qt::white;

// The band just inside the edge of `outer`: were the width 2, a 20 by 30 rectangle would lose its
// inner 16 by 26. An empty rectangle gives an empty region, so a hidden ring adds nothing to a
// repaint.
QRegion ringRegion(const QRect& outer) {
    if (outer.isEmpty())
        return {};
    return QRegion(outer).subtracted(
        QRegion(outer.adjusted(Ring.width, Ring.width, -Ring.width, -Ring.width)));
}

} // namespace

void LampHousing::holdLamps(const std::vector<LampWidget*>& lamps) {
    for (LampWidget* lamp : lamps) {
        lamps_.emplace_back(lamp);
        // From here on the lamp calls placeRing() when it moves, is resized, or gains or loses the
        // focus.
        lamp->housing_ = this;
        lamp->drawByWindowSystem();
    }
}

void LampHousing::showFocusCue(bool shown) {
    cueShown_ = shown;
    placeRing();
}

void LampHousing::placeRing() {
    // Stays empty, which hides the ring, unless the cue is on and a held lamp has the focus. The
    // lamp must share the housing's parent, as both positions are in the parent's coordinates: a
    // housing at (10, 10) sees a lamp at (15, 20) at (5, 10), before the outset.
    QRect ring;
    if (cueShown_)
        for (const QPointer<LampWidget>& lamp : lamps_)
            if (lamp != nullptr && lamp->hasFocus() && lamp->parentWidget() == parentWidget())
                ring = lamp->geometry().translated(-pos()).adjusted(-Ring.outset, -Ring.outset,
                                                                    Ring.outset, Ring.outset);
    if (ring == ring_)
        return;
    // Needs the old ring as well as the new, so it comes before ring_ is overwritten; otherwise
    // the old ring would stay on the screen.
    update(ringRegion(ring_) + ringRegion(ring));
    ring_ = ring;
}

void LampHousing::moveEvent(QMoveEvent* event) {
    LampWidget::moveEvent(event);
    placeRing();
}

void LampHousing::resizeEvent(QResizeEvent* event) {
    LampWidget::resizeEvent(event);
    placeRing();
}

void LampHousing::paintEvent(QPaintEvent* event) {
    // Fills the background first, as it would cover the ring, and is done with its own painter
    // before another opens on this widget.
    LampWidget::paintEvent(event);
    QPainter painter(this);
    if (!ring_.isEmpty())
        for (const QRect& strip : ringRegion(ring_))
            painter.fillRect(strip, RingColour);
}

} // namespace ostavrin::qt
