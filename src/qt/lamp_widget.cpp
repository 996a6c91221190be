// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "lamp_widget.h"

#include "x11_drawing.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace ostavrin::runtime {

namespace {

// The focus ring: two pixels wide, one pixel of the housing's black away
// from the lamp, so that it stands apart from a lit lamp of any colour.
constexpr int RingGap = 1;
constexpr int RingWidth = 2;
const QColor RingColour = Qt::white;

QRegion ringRegion(const QRect& outer) {
    if (outer.isEmpty())
        return {};
    return QRegion(outer).subtracted(
        QRegion(outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth)));
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

} // namespace

// The lamp as the X server draws it: a window of its own over the whole lamp
// whose background is the lamp's colour, filled by the server on every
// change and exposure. The lamp itself stays a plain widget (with a window
// of its own, taking the focus would move the X server's focus to it and
// back); the face takes no focus and leaves the pointer's events to it.
class LampWidget::ServerFace final : public QWidget {
  public:
    explicit ServerFace(LampWidget* lamp) : QWidget(lamp), lamp_(*lamp) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setGeometry(lamp->rect());
        // A window that chose pointer events of its own would have the
        // toolkit ask the X server about the pointer each time it entered.
        x11::passPointerToParent(winId());
    }

    // Shows `colour`; false, and gone, where the window's pixels are not
    // plain red, green and blue.
    bool fill(const QColor& colour) {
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

    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Drawn elsewhere than on the screen (a grab), by the toolkit.
        if (redirected(nullptr) != nullptr) {
            QPainter(this).fillRect(rect(), lamp_.backColor());
            return;
        }
        if (!filled_)
            fill(lamp_.backColor());
    }

  private:
    const LampWidget& lamp_;
    bool checked_ = false;
    bool filled_ = false;
};

LampWidget::LampWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The whole rectangle is painted every time; nothing behind shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LampWidget::setBackColor(const QColor& colour) {
    if (colour == backColor_)
        return;
    backColor_ = colour;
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
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void LampWidget::holdLamps(const std::vector<LampWidget*>& lamps) {
    for (LampWidget* lamp : lamps) {
        lamps_.emplace_back(lamp);
        lamp->housing_ = this;
        lamp->drawByWindowSystem();
    }
    // Sees every key press and mouse press, to know whether focus cues show.
    qApp->installEventFilter(this);
}

void LampWidget::drawByWindowSystem() {
    if (x11::available())
        face_ = new ServerFace(this);
}

void LampWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (face_ != nullptr)
        face_->setGeometry(rect());
}

void LampWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), backColor_);
    if (!ring_.isEmpty())
        for (const QRect& strip : ringRegion(ring_))
            painter.fillRect(strip, RingColour);
}

void LampWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusGained();
}

void LampWidget::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (housing_ == nullptr || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    // As in a radio group: up and left go to the lamp above, down and right
    // to the one below; at the top or the bottom nothing happens.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusNeighbour(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNeighbour(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LampWidget::focusNeighbour(int step) {
    const auto& group = housing_->lamps_;
    const auto at = std::ranges::find(group, this, &QPointer<LampWidget>::data);
    if (at == group.end())
        return;
    const auto index = (at - group.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(group.size()))
        return;
    LampWidget* next = group[static_cast<std::size_t>(index)];
    if (next != nullptr && next->isEnabled() && next->isVisible())
        next->setFocus(Qt::OtherFocusReason);
}

bool LampWidget::eventFilter(QObject* watched, QEvent* event) {
    // On Linux focus cues show once the keyboard is used: after a key press
    // or a focus moved by Tab, Shift+Tab or a shortcut, until the next mouse
    // press or a focus moved by the mouse.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // a key that a shortcut may take
        if (!isModifierKey(static_cast<QKeyEvent*>(event)->key()))
            cueShown_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        cueShown_ = false;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (std::ranges::find(lamps_, watched, [](const QPointer<LampWidget>& lamp) {
                return static_cast<QObject*>(lamp.data());
            }) == lamps_.end())
            return false;
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            cueShown_ = event->type() == QEvent::FocusIn || cueShown_;
            break;
        case Qt::MouseFocusReason:
            cueShown_ = false;
            break;
        default:
            break;
        }
        break;
    default:
        return false;
    }
    placeRing();
    return false;
}

void LampWidget::placeRing() {
    QRect ring;
    if (cueShown_)
        for (const QPointer<LampWidget>& lamp : lamps_)
            if (lamp != nullptr && lamp->hasFocus() && lamp->parentWidget() == parentWidget())
                ring = lamp->geometry().translated(-pos()).adjusted(
                    -RingGap - RingWidth, -RingGap - RingWidth, RingGap + RingWidth,
                    RingGap + RingWidth);
    if (ring == ring_)
        return;
    update(ringRegion(ring_) + ringRegion(ring));
    ring_ = ring;
}

void sendLampDrawing() {
    x11::flush();
}

} // namespace ostavrin::runtime
