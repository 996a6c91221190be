// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "key_input.h"
#include "win32/core_names.h"

namespace ostavrin::win32 {

namespace {

using window::Key;

// Left, right and side-neutral codes of Shift, Control and Alt all count as one kind, so a caller
// need not know which of them a message carries.
Key keyOf(WPARAM key) noexcept {
    switch (key) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
        return Key::Modifier;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_TAB:
        return Key::Tab;
    case VK_SPACE:
        return Key::Space;
    case VK_RETURN: // the keypad's Enter too, marked as an extended key
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_OEM_PLUS: // "=" and "+"
    case VK_ADD:
        return Key::Plus;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return Key::Minus;
    case '0':
    case VK_NUMPAD0:
        return Key::Zero;
    default:
        // Virtual key codes of letters equal their capitals in ASCII, whatever Shift does. Small
        // letters must not be matched: 'a' is 0x61, which is the code of VK_NUMPAD1.
        return key >= 'A' && key <= 'Z' ? Key::Letter : Key::Other;
    }
}

bool held(int key) noexcept {
    // The high bit is "down"; the low bit, the toggle of Caps Lock and its like, is masked out.
    // The state is that of the messages this thread has taken from its queue, not of the keyboard
    // at this instant.
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

std::optional<window::KeyInput> keyInputOf(const MSG& message) noexcept {
    window::KeyInput input;
    switch (message.message) {
    case WM_KEYDOWN:
    // Keys pressed with Alt held arrive as the WM_SYSKEY messages.
    case WM_SYSKEYDOWN:
        // Bit 30: the key was down before this message, which the
        // keyboard's repeat sends.
        input.motion =
            (message.lParam & (1 << 30)) != 0 ? window::KeyMotion::Repeat : window::KeyMotion::Down;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        input.motion = window::KeyMotion::Up;
        break;
    default:
        return std::nullopt;
    }
    // Read only after the switch, as wParam is a virtual key code just for key messages.
    input.key = keyOf(message.wParam);
    if (input.key == Key::Letter)
        input.letter = static_cast<char>(message.wParam);
    // Control and Shift held together give ControlHeld | ShiftHeld. AltGr on layouts that have it
    // reads as Control and Alt.
    input.modifiers = (held(VK_MENU) ? window::AltHeld : 0u) |
                      (held(VK_CONTROL) ? window::ControlHeld : 0u) |
                      (held(VK_SHIFT) ? window::ShiftHeld : 0u) |
                      (held(VK_LWIN) || held(VK_RWIN) ? window::MetaHeld : 0u);
    return input;
}

bool isPointerPress(const MSG& message) noexcept {
    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    // In a class with CS_DBLCLKS this replaces the second WM_LBUTTONDOWN.
    case WM_LBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

} // namespace ostavrin::win32
