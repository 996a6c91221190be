// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/controls.h"
#include "core/form1.h"
#include "core/texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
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
    std::string_view name{};
    ControlKind kind{};
    int left = 0, top = 0, width = 0, height = 0; // twips from the client area's top-left
    int tabIndex = -1;                            // -1: not in the focus order
    texts::Text text{""};                         // a button's caption, a box's text
    runtime::Colour backColor = 0;
    bool enabled = true;
    // The row of signal::PhaseTable whose lamp or duration box this is.
    std::optional<std::size_t> phase{};
    // What the control's GotFocus event runs, if anything.
    void (signal::Form1::*gotFocus)() = nullptr;
    // The window has no labels: a lamp and a box are named for screen
    // readers, and a box in its tooltip, by their phase (see
    // accessibleName); other controls by this, and the button by its caption.
    texts::Text accessibleName{""};
};

struct FormLayout {
    texts::Text caption;
    int clientWidth, clientHeight; // twips
};

inline constexpr FormLayout Form1Window{texts::WindowCaption, 6630, 5655};

using enum ControlKind;
using signal::Form1;

// The window's controls from the top of the stacking order to the bottom.
// The timer is never visible and has no place; it starts with period 0.
// clang-format off
inline constexpr std::array<ControlRow, 9> LayoutTable{{
    {.name = "Timer1",   .kind = Timer,         .enabled = false},
    {.name = "Command1", .kind = CommandButton, .left = 5040, .top = 4800, .width =  975, .height =  375, .tabIndex = 7, .text = signal::StartCaption},
    {.name = "Text3",    .kind = TextBox,       .left = 5040, .top = 1680, .width =  975, .height =  285, .tabIndex = 6, .text = "1500", .phase = 2},
    {.name = "Text2",    .kind = TextBox,       .left = 5040, .top = 2760, .width =  975, .height =  285, .tabIndex = 5, .text =  "500", .phase = 1},
    {.name = "Text1",    .kind = TextBox,       .left = 5040, .top = 3960, .width =  975, .height =  285, .tabIndex = 4, .text = "3000", .phase = 0},
    {.name = "Picture3", .kind = PictureBox,    .left = 2640, .top = 1440, .width =  855, .height =  735, .tabIndex = 2, .backColor = 0x000000, .phase = 2, .gotFocus = &Form1::Picture3_GotFocus},
    {.name = "Picture2", .kind = PictureBox,    .left = 2640, .top = 2520, .width =  855, .height =  735, .tabIndex = 1, .backColor = 0x000000, .phase = 1, .gotFocus = &Form1::Picture2_GotFocus},
    {.name = "Picture1", .kind = PictureBox,    .left = 2640, .top = 3600, .width =  855, .height =  735, .tabIndex = 0, .backColor = 0x00FF00, .phase = 0, .gotFocus = &Form1::Picture1_GotFocus},
    {.name = "Picture4", .kind = PictureBox,    .left = 2520, .top = 1200, .width = 1095, .height = 3375, .tabIndex = 3, .backColor = 0x000000, .enabled = false, .accessibleName = texts::HousingName},
}};
// clang-format on

// The rows in the focus order, by tab index; the timer is not in it.
inline constexpr auto FocusOrder = [] {
    std::array<std::size_t, LayoutTable.size() - 1> order{};
    std::size_t next = 0;
    for (int tab = 0; next < order.size(); ++tab)
        for (std::size_t row = 0; row < LayoutTable.size(); ++row)
            if (LayoutTable[row].tabIndex == tab)
                order[next++] = row;
    return order;
}();

// The row that has the focus when the window opens: the first in the focus
// order that can take it.
inline constexpr std::size_t InitialFocus = [] {
    for (const std::size_t row : FocusOrder)
        if (LayoutTable[row].enabled)
            return row;
    return FocusOrder[0];
}();
static_assert(LayoutTable[InitialFocus].name == "Picture1");

// What a screen reader calls the control, and what its tooltip says, if
// anything.
std::string accessibleName(const ControlRow& row);
std::string toolTip(const ControlRow& row);

} // namespace ostavrin::window
