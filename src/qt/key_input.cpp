// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "key_input.h"
#include "qt/core_names.h"

namespace ostavrin::qt {

namespace {

using window::Key;

// Several toolkit keys fall together on one window key. What sets them apart is either dropped, as
// between Return and Enter, or left to the modifiers.
Key keyOf(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return Key::Modifier;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    // The toolkit reports Shift+Tab as Backtab. Both become Tab, and the direction is still told
    // by ShiftHeld in the modifiers.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    // On many layouts plus is Shift and the equals key, so taking both lets that key work with or
    // without Shift.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Key::Plus;
    case Qt::Key_Minus:
        return Key::Minus;
    case Qt::Key_0:
        return Key::Zero;
    default:
        return key >= Qt::Key_A && key <= Qt::Key_Z ? Key::Letter : Key::Other;
    }
}

unsigned modifiersOf(Qt::KeyboardModifiers held) {
    return (held & Qt::AltModifier ? window::AltHeld : 0u) |
           (held & Qt::ControlModifier ? window::ControlHeld : 0u) |
           (held & Qt::ShiftModifier ? window::ShiftHeld : 0u) |
           (held & Qt::MetaModifier ? window::MetaHeld : 0u);
}

} // namespace

std::optional<window::KeyInput> KeyTranslation::translate(const QKeyEvent& event,
                                                          std::optional<std::size_t> row) {
    window::KeyInput input;
    input.key = keyOf(event.key());
    // The toolkit's codes for A to Z are consecutive: Key_C is Key_A + 2, which gives 'C', a
    // capital whether or not Shift is held.
    if (input.key == Key::Letter)
        input.letter = static_cast<char>('A' + (event.key() - Qt::Key_A));
    input.modifiers = modifiersOf(event.modifiers());
    input.row = row;
    // A release made by the keyboard's repeat leaves before it is recorded, so releasedKey_ and
    // releasedAt_ hold only releases that were passed on as Up.
    if (event.type() == QEvent::KeyRelease) {
        if (event.isAutoRepeat())
            return std::nullopt;
        releasedKey_ = event.nativeScanCode();
        releasedAt_ = event.timestamp();
        input.motion = window::KeyMotion::Up;
        return input;
    }
    // Events made by a program (a test's, XTEST's) may carry no time stamp.
    const bool repeated =
        event.isAutoRepeat() ||
        (event.nativeScanCode() != 0 && event.timestamp() != 0 &&
         event.nativeScanCode() == releasedKey_ && event.timestamp() == releasedAt_);
    // After a release of scan code 38 at time 5000, a press of 38 at 5000 is a Repeat, while one
    // at 5080 is a Down. A zero scan code or time never matches; otherwise such a press would
    // equal the fields' initial zeros.
    input.motion = repeated ? window::KeyMotion::Repeat : window::KeyMotion::Down;
    return input;
}

} // namespace ostavrin::qt
