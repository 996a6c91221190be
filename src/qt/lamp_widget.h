// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "qt/core_names.h"
#include <QColor>
#include <QPointer>
#include <QWidget>

namespace ostavrin::qt {

class LampFace;
class LampHousing;

// A picture box: a plain rectangle of its background colour, with no border
// and nothing drawn into it. It takes the focus by click and by Tab. A lamp
// is one that a housing holds (see LampHousing).
//
// On X11 a lamp is covered by a window of its own whose background the X
// server fills with the lamp's colour: a change of colour is two small
// requests, where the toolkit would paint the lamp and send all its pixels
// to the server.
class LampWidget : public QWidget {
    Q_OBJECT
  public:
    explicit LampWidget(QWidget* parent = nullptr);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

    // Whether a screen reader is told the lamp is lit (checked).
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    // The control whose value governs this lamp (its duration box), for
    // screen readers; none by default.
    QWidget* controlledBy() const { return controlledBy_; }
    void setControlledBy(QWidget* control) { controlledBy_ = control; }

    // The housing that holds this lamp, if any.
    LampHousing* housing() const;

  signals:
    void focusGained();
    void backColorChanged(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class LampHousing;
    // Has the X server draw this lamp, where the program is on one.
    void drawByWindowSystem();

    QColor backColor_ = Qt::black;
    bool checked_ = false;
    QPointer<QWidget> controlledBy_;
    QPointer<LampHousing> housing_;
    QPointer<LampFace> face_;
};

// Sends the colour changes of the lamps the X server draws to it now, in one
// write.
void sendLampDrawing();

} // namespace ostavrin::qt
