// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// Where the on-screen benchmark's windows show their lamps and button, in
// client pixels at 96 dpi, from the window's layout table.

#include "core/layout.h"

#include <array>
#include <cstddef>
#include <optional>

namespace ostavrin::bench {

struct PixelRect {
    int x, y, width, height;
    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

constexpr PixelRect pixelRect(const window::ControlRow& row) {
    return {window::toPixels(row.left), window::toPixels(row.top), window::toPixels(row.width),
            window::toPixels(row.height)};
}

constexpr std::optional<PixelRect> controlRect(std::string_view name) {
    for (const window::ControlRow& row : window::LayoutTable)
        if (row.name == name)
            return pixelRect(row);
    return std::nullopt;
}

// Green, yellow, red: Picture1 to Picture3.
constexpr std::array<PixelRect, 3> LampRects{*controlRect("Picture1"), *controlRect("Picture2"),
                                             *controlRect("Picture3")};
constexpr PixelRect HousingRect = *controlRect("Picture4");
constexpr PixelRect ButtonRect = *controlRect("Command1");
constexpr int ClientWidth = window::toPixels(window::Form1Window.clientWidth);
constexpr int ClientHeight = window::toPixels(window::Form1Window.clientHeight);

// The lit colours as 0xRRGGBB: green, yellow, red.
constexpr std::array<unsigned long, 3> LitRgb{0x00FF00, 0xFFFF00, 0xFF0000};

// Draws the bare windows' picture (bench/bare_*_window.cpp) through `fill(PixelRect, 0xRRGGBB)`:
// the whole of it, or only the lamps, with `lit` lit.
template <typename Fill> void drawLamps(const Fill& fill, int lit) {
    for (std::size_t lamp = 0; lamp < 3; ++lamp)
        fill(LampRects[lamp], int(lamp) == lit ? LitRgb[lamp] : 0);
}
template <typename Fill> void drawPicture(const Fill& fill, int lit) {
    fill(PixelRect{0, 0, ClientWidth, ClientHeight}, 0xF0F0F0);
    fill(HousingRect, 0);
    fill(ButtonRect, 0xE0E0E0);
    drawLamps(fill, lit);
}

} // namespace ostavrin::bench
