// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/controls.h"
#include "signal/form1.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ostavrin::window {

// Lengths are in twips, 1/1440 inch; 15 twips make one pixel at 96 dpi.
inline constexpr int TwipsPerInch = 1440;
constexpr int toPixels(int twips, int dpi = 96) {
    return twips * dpi / TwipsPerInch;
}

enum class ControlKind { Timer, CommandButton, TextBox, PictureBox };

// Everything about one control of the window: every front-end builds its
// controls from these rows and from nothing else.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height; // twips from the client area's top-left
    int tabIndex;                 // -1: not in the focus order
    std::string_view text;        // a button's caption, a box's text
    runtime::Colour backColor;
    bool enabled;
    // The row of signal::PhaseTable whose lamp or duration box this is.
    std::optional<std::size_t> phase;
    // What the control's GotFocus event runs, if anything.
    void (signal::Form1::*gotFocus)();
    // The window has no labels: these name the controls for screen readers
    // and in tooltips. The button is named by its caption.
    std::string_view accessibleName;
    std::string_view toolTip;
};

struct FormLayout {
    std::string_view caption;
    int clientWidth, clientHeight; // twips
};

inline constexpr FormLayout Form1Window{"Brannok's Stoplight", 6630, 5655};

// The window's controls from the top of the stacking order to the bottom.
// The timer is never visible and has no place; it starts with period 0.
inline constexpr std::array<ControlRow, 9> LayoutTable{{
    {"Timer1", ControlKind::Timer, 0, 0, 0, 0, -1, {}, 0, false, {}, nullptr, {}, {}},
    {"Command1",
     ControlKind::CommandButton,
     5040,
     4800,
     975,
     375,
     7,
     signal::StartCaption,
     0,
     true,
     {},
     nullptr,
     {},
     {}},
    {"Text3", ControlKind::TextBox, 5040, 1680, 975, 285, 6, "1500", 0, true, 2, nullptr,
     "Red duration (ms)", "Red phase duration, in milliseconds"},
    {"Text2", ControlKind::TextBox, 5040, 2760, 975, 285, 5, "500", 0, true, 1, nullptr,
     "Yellow duration (ms)", "Yellow phase duration, in milliseconds"},
    {"Text1", ControlKind::TextBox, 5040, 3960, 975, 285, 4, "3000", 0, true, 0, nullptr,
     "Green duration (ms)", "Green phase duration, in milliseconds"},
    {"Picture3",
     ControlKind::PictureBox,
     2640,
     1440,
     855,
     735,
     2,
     {},
     0x000000,
     true,
     2,
     &signal::Form1::Picture3_GotFocus,
     "Red lamp",
     {}},
    {"Picture2",
     ControlKind::PictureBox,
     2640,
     2520,
     855,
     735,
     1,
     {},
     0x000000,
     true,
     1,
     &signal::Form1::Picture2_GotFocus,
     "Yellow lamp",
     {}},
    {"Picture1",
     ControlKind::PictureBox,
     2640,
     3600,
     855,
     735,
     0,
     {},
     0x00FF00,
     true,
     0,
     &signal::Form1::Picture1_GotFocus,
     "Green lamp",
     {}},
    {"Picture4",
     ControlKind::PictureBox,
     2520,
     1200,
     1095,
     3375,
     3,
     {},
     0x000000,
     false,
     {},
     nullptr,
     "Signal housing",
     {}},
}};

} // namespace ostavrin::window
