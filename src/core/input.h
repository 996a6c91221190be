// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/lamp_group.h"
#include "core/phase_table.h"

#include <cstddef>
#include <optional>

// The keyboard as the window sees it, whatever the toolkit: each front-end
// turns its native key events into KeyInput and hands them to the session,
// which decides what they do (keyMeaning) and tells the front-end.
namespace ostavrin::window {

// The keys the window tells apart; every other key is Other.
enum class Key {
    Other,
    // Shift, Ctrl, Alt, AltGr, Super (Meta, the Windows key), Caps Lock or
    // Num Lock, pressed alone.
    Modifier,
    Up,
    Down,
    Left,
    Right,
    Tab,
    Space,
    Enter, // Return, or Enter on the keypad
    Escape,
    Plus,  // "+" (or "=", its key unshifted) on the main keys, "+" on the keypad
    Minus, // on the main keys or the keypad
    Zero,  // on the main keys or the keypad
    Letter,
};

// The modifiers held with a key, as bits.
enum ModifierBit : unsigned {
    AltHeld = 1,
    ControlHeld = 2,
    ShiftHeld = 4,
    MetaHeld = 8, // Super, the Windows key
};

// A key going down, coming again as the keyboard repeats it while held, or
// going up. A front-end says Repeat wherever its toolkit can tell one.
enum class KeyMotion { Down, Repeat, Up };

struct KeyInput {
    Key key = Key::Other;
    char letter = 0; // for Key::Letter: 'A' to 'Z', by the key's place where the toolkit says it
    unsigned modifiers = 0;
    KeyMotion motion = KeyMotion::Down;
    // The row of the layout table that has the focus, if any.
    std::optional<std::size_t> row;
};

// A step of the zoom keys.
enum class ZoomStep { In, Out, Reset };

// What a key does in the window.
struct KeyMeaning {
    enum class Deed {
        Pass,        // not the window's: the toolkit handles it as it would
        Swallow,     // the window's, and does nothing
        MoveAlong,   // on a lamp: the focus to the lamp `arrow` reaches
        Press,       // presses the button
        ReachButton, // the button's access key: the focus to the button, then a press
        ReachBox,    // a box's access key: the focus to `box`, its text selected
        Zoom,        // the window's zoom by `zoom`
        CloseReport, // closes the open report
    } deed = Deed::Pass;
    Arrow arrow = Arrow::Up;
    signal::BoxIndex box{};
    ZoomStep zoom = ZoomStep::Reset;
    bool operator==(const KeyMeaning&) const = default;
};

// The rule, for a key going down (a repeat means what its first press did;
// a key going up, what it meant going down, without doing it again):
// - while the report is open, Escape closes it and Tab stays in it (its one
//   button keeps the focus); no other key is the window's;
// - an arrow on a lamp moves along the group (see arrowTarget) whatever
//   modifier is held, as in a radio group, which has nothing else for a
//   modified arrow to do; on the button an arrow does nothing;
// - Space, Enter and keypad Enter press the button that has the focus; with
//   a modifier they do nothing there;
// - Alt and PressKey reach the button and press it, Alt and a phase's
//   initial reach its box (boxReachedBy), from anywhere;
// - Ctrl and Plus, Minus or 0 (Shift or not, as a keyboard gives "+") zoom.
KeyMeaning keyMeaning(const KeyInput& input, bool reportOpen);

// Whether a key shows the focus ring around the lamp with the focus: any key
// but a modifier alone. The ring shows once the keyboard is used, until the
// pointer is (Session::pointerPressed).
constexpr bool showsFocusCue(const KeyInput& input) {
    return input.motion != KeyMotion::Up && input.key != Key::Modifier;
}

} // namespace ostavrin::window
