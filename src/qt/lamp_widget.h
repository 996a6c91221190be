// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/lamp_group.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class QPainter;

namespace ostavrin::runtime {

class LampFace;

// A picture box: a plain rectangle of its background colour, with no border
// and nothing drawn into it. It takes the focus by click and by Tab.
//
// A picture box may hold lamps, sibling picture boxes that lie on it: it is
// then their housing. A screen reader sees the lamps as a group of radio
// buttons inside it, the lit one checked; while the session shows the focus
// cue, the housing draws a focus ring around the lamp that has the focus, in
// its own margin, following the focus and the lamps' places.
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

    // Makes this picture box the housing of `lamps`, given from the top of
    // the housing to its bottom (the order of the group and of the arrow
    // keys). The lamps are siblings that lie on it.
    void holdLamps(const std::vector<LampWidget*>& lamps);
    const std::vector<QPointer<LampWidget>>& lamps() const { return lamps_; }
    // The housing that holds this lamp, if any.
    LampWidget* housing() const { return housing_; }
    // A housing: shows the focus ring or hides it.
    void showFocusCue(bool shown);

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
    // Has the X server draw this lamp, where the program is on one.
    void drawByWindowSystem();
    // A housing: redraws its ring around the lamp that has the focus, when
    // the focus cue shows; draws it.
    void placeRing();
    void paintRing(QPainter& painter) const;

    QColor backColor_ = Qt::black;
    bool checked_ = false;
    QPointer<QWidget> controlledBy_;
    std::vector<QPointer<LampWidget>> lamps_;
    QPointer<LampWidget> housing_;
    // A housing: whether the focus ring shows.
    bool cueShown_ = false;
    QRect ring_;
    QPointer<LampFace> face_;
};

// Sends the colour changes of the lamps the X server draws to it now, in one
// write.
void sendLampDrawing();

} // namespace ostavrin::runtime
