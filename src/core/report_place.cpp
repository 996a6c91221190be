// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "report_place.h"

#include "core/layout.h"

#include <algorithm>

namespace ostavrin::window {

namespace {

// The lamps and boxes of the layout that `keep` chooses, on the screen.
template <typename Keep> ScreenRect controlsOnScreen(ScreenRect client, int dpi, Keep keep) {
    int left = client.right(), top = client.bottom(), right = client.left, bottom = client.top;
    for (const ControlRow& row : LayoutTable)
        if ((row.kind == ControlKind::PictureBox || row.kind == ControlKind::TextBox) &&
            keep(row)) {
            left = std::min(left, client.left + toPixels(row.left, dpi));
            top = std::min(top, client.top + toPixels(row.top, dpi));
            right = std::max(right, client.left + toPixels(row.left + row.width, dpi));
            bottom = std::max(bottom, client.top + toPixels(row.top + row.height, dpi));
        }
    return {left, top, right - left, bottom - top};
}

} // namespace

ScreenPoint reportPlace(ScreenRect client, int dpi, ScreenRect frame, int reportWidth,
                        int reportHeight, ScreenRect screen, std::optional<signal::BoxIndex> failed,
                        Direction direction) {
    if (direction == Direction::RightToLeft) {
        // Seen in a mirror standing across the middle of the client area, a
        // window lying right to left lies left to right: the place is the
        // left-to-right one in the mirror, seen back through it.
        const int axis = client.left + client.right();
        const auto mirrored = [axis](ScreenRect r) {
            return ScreenRect{axis - r.right(), r.top, r.width, r.height};
        };
        const ScreenPoint place = reportPlace(mirrored(client), dpi, mirrored(frame), reportWidth,
                                              reportHeight, mirrored(screen), failed);
        return {axis - place.x - reportWidth, place.y};
    }
    // The housing and the duration boxes.
    const ScreenRect lampsAndBoxes =
        controlsOnScreen(client, dpi, [](const ControlRow&) { return true; });
    const int gap = toPixels(120, dpi); // 8 pixels at 96 dpi
    const auto onScreen = [&](ScreenPoint p) {
        return p.x >= screen.left && p.y >= screen.top && p.x + reportWidth <= screen.right() &&
               p.y + reportHeight <= screen.bottom();
    };
    const auto clampedX = [&](int x) {
        return std::clamp(x, screen.left, std::max(screen.left, screen.right() - reportWidth));
    };
    const ScreenPoint candidates[] = {
        {lampsAndBoxes.right() + gap, lampsAndBoxes.top},            // right of the boxes
        {lampsAndBoxes.left - gap - reportWidth, lampsAndBoxes.top}, // left of the housing
        {frame.left, frame.bottom() + gap},                          // below the window
        {frame.left, frame.top - gap - reportHeight},                // above it
    };
    for (const ScreenPoint& place : candidates)
        if (onScreen(place))
            return place;
    // Nowhere clear of the signal: below or above the failed phase's lamp
    // and box, over the other rows.
    for (const signal::Phase& phase : signal::PhaseTable) {
        if (!failed || phase.durationBox != *failed)
            continue;
        const std::size_t index = static_cast<std::size_t>(&phase - signal::PhaseTable.data());
        const ScreenRect row = controlsOnScreen(
            client, dpi, [&](const ControlRow& control) { return control.phase == index; });
        for (const int y : {row.bottom() + gap, row.top - gap - reportHeight})
            if (const ScreenPoint place{clampedX(row.left), y}; onScreen(place))
                return place;
    }
    // On the screen, as near the boxes as it can.
    return {clampedX(candidates[0].x),
            std::clamp(candidates[0].y, screen.top,
                       std::max(screen.top, screen.bottom() - reportHeight))};
}

} // namespace ostavrin::window
