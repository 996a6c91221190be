// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include "qt/lamp_widget.h"

#include <QPointer>
#include <QRect>

#include <vector>

namespace ostavrin::qt {

// The picture box that holds the lamps, sibling picture boxes that lie on
// it. A screen reader sees the lamps as a group of radio buttons inside it,
// the lit one checked; while the session shows the focus cue, the housing
// draws a focus ring around the lamp that has the focus, in its own margin,
// following the focus and the lamps' places.
class LampHousing final : public LampWidget {
    Q_OBJECT
  public:
    using LampWidget::LampWidget;

    // Holds `lamps`, given from the top of the housing to its bottom.
    void holdLamps(const std::vector<LampWidget*>& lamps);
    const std::vector<QPointer<LampWidget>>& lamps() const { return lamps_; }
    // Shows the focus ring or hides it.
    void showFocusCue(bool shown);
    // Places the ring again around the lamp that has the focus: a lamp
    // calls it as it moves, is resized, or takes or loses the focus.
    void placeRing();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The ring is placed in the housing's own coordinates: again as it
    // moves with the zoom, whether before or after its lamps.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::vector<QPointer<LampWidget>> lamps_;
    bool cueShown_ = false;
    QRect ring_;
};

} // namespace ostavrin::qt
