#pragma once

#include "runtime/controls.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ostavrin::window {

// Lengths are in twips, 1/1440 inch; 15 twips make one logical pixel.
inline constexpr int TwipsPerPixel = 15;
constexpr int toPixels(int twips) {
    return twips / TwipsPerPixel;
}

enum class ControlKind { Timer, CommandButton, TextBox, PictureBox };

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height; // twips from the client area's top-left
    int tabIndex;                 // -1: not in the focus order
    std::string_view text;        // a button's Caption, a box's Text
    runtime::Colour backColor;
    bool enabled;
};

struct FormLayout {
    std::string_view caption;
    int clientWidth, clientHeight; // twips
};

inline constexpr FormLayout Form1Window{"Brannok's Stoplight", 6630, 5655};

// The window's controls from the top of the stacking order to the bottom.
// The timer is never visible and has no place; it starts with period 0.
inline constexpr std::array<ControlLayout, 9> Form1Controls{{
    {"Timer1", ControlKind::Timer, 0, 0, 0, 0, -1, {}, 0, false},
    {"Command1", ControlKind::CommandButton, 5040, 4800, 975, 375, 7, "Start Timer", 0, true},
    {"Text3", ControlKind::TextBox, 5040, 1680, 975, 285, 6, "1500", 0, true},
    {"Text2", ControlKind::TextBox, 5040, 2760, 975, 285, 5, "500", 0, true},
    {"Text1", ControlKind::TextBox, 5040, 3960, 975, 285, 4, "3000", 0, true},
    {"Picture3", ControlKind::PictureBox, 2640, 1440, 855, 735, 2, {}, 0x000000, true},
    {"Picture2", ControlKind::PictureBox, 2640, 2520, 855, 735, 1, {}, 0x000000, true},
    {"Picture1", ControlKind::PictureBox, 2640, 3600, 855, 735, 0, {}, 0x00FF00, true},
    {"Picture4", ControlKind::PictureBox, 2520, 1200, 1095, 3375, 3, {}, 0x000000, false},
}};

} // namespace ostavrin::window
