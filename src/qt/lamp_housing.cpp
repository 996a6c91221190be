// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
// The picture box as the housing of its lamps: the group, the arrow keys
// among them, and the focus ring it draws around the lamp with the focus.
#include "lamp_widget.h"

#include "core/lamp_group.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace ostavrin::runtime {

namespace {

// The focus ring, in the toolkit's pixels (96 to the inch).
constexpr window::FocusRing Ring = window::focusRing(96);
const QColor RingColour = Qt::white;

QRegion ringRegion(const QRect& outer) {
    if (outer.isEmpty())
        return {};
    return QRegion(outer).subtracted(
        QRegion(outer.adjusted(Ring.width, Ring.width, -Ring.width, -Ring.width)));
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

} // namespace

void LampWidget::holdLamps(const std::vector<LampWidget*>& lamps) {
    for (LampWidget* lamp : lamps) {
        lamps_.emplace_back(lamp);
        lamp->housing_ = this;
        lamp->drawByWindowSystem();
    }
    // Sees every key press and mouse press, to know whether focus cues show.
    qApp->installEventFilter(this);
}

void LampWidget::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (housing_ == nullptr || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        focusNeighbour(window::Arrow::Up);
        break;
    case Qt::Key_Left:
        focusNeighbour(window::Arrow::Left);
        break;
    case Qt::Key_Down:
        focusNeighbour(window::Arrow::Down);
        break;
    case Qt::Key_Right:
        focusNeighbour(window::Arrow::Right);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LampWidget::focusNeighbour(window::Arrow arrow) {
    const auto& group = housing_->lamps_;
    const auto at = std::ranges::find(group, this, &QPointer<LampWidget>::data);
    if (at == group.end())
        return;
    const auto next = window::placeAfter(static_cast<std::size_t>(at - group.begin()), arrow);
    if (!next || *next >= group.size())
        return;
    LampWidget* lamp = group[*next];
    if (lamp != nullptr && lamp->isEnabled() && lamp->isVisible())
        lamp->setFocus(Qt::OtherFocusReason);
}

namespace {

// What an event says of the focus cue (see focusCueAfter); `lamp`: whether
// it comes to one of the housing's lamps.
window::CueInput cueInputOf(const QEvent& event, bool lamp) {
    using window::CueInput;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // a key that a shortcut may take
        return isModifierKey(static_cast<const QKeyEvent&>(event).key()) ? CueInput::Modifier
                                                                         : CueInput::Key;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return CueInput::MousePress;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (!lamp)
            return CueInput::Other;
        switch (static_cast<const QFocusEvent&>(event).reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            return event.type() == QEvent::FocusIn ? CueInput::KeyboardFocus : CueInput::Other;
        case Qt::MouseFocusReason:
            return CueInput::MouseFocus;
        default:
            return CueInput::Other;
        }
    default:
        return CueInput::Other;
    }
}

} // namespace

bool LampWidget::eventFilter(QObject* watched, QEvent* event) {
    const bool lamp = std::ranges::find(lamps_, watched, [](const QPointer<LampWidget>& held) {
                          return static_cast<QObject*>(held.data());
                      }) != lamps_.end();
    const window::CueInput input = cueInputOf(*event, lamp);
    // The ring follows the focus from lamp to lamp, whatever moved it.
    const bool lampFocus =
        lamp && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut);
    if (input == window::CueInput::Other && !lampFocus)
        return false;
    cueShown_ = window::focusCueAfter(cueShown_, input);
    placeRing();
    return false;
}

void LampWidget::placeRing() {
    QRect ring;
    if (cueShown_)
        for (const QPointer<LampWidget>& lamp : lamps_)
            if (lamp != nullptr && lamp->hasFocus() && lamp->parentWidget() == parentWidget())
                ring = lamp->geometry().translated(-pos()).adjusted(-Ring.outset, -Ring.outset,
                                                                    Ring.outset, Ring.outset);
    if (ring == ring_)
        return;
    update(ringRegion(ring_) + ringRegion(ring));
    ring_ = ring;
}

void LampWidget::paintRing(QPainter& painter) const {
    if (!ring_.isEmpty())
        for (const QRect& strip : ringRegion(ring_))
            painter.fillRect(strip, RingColour);
}

} // namespace ostavrin::runtime
