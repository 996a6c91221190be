// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "input.h"

#include "core/access_key.h"
#include "core/layout.h"

namespace ostavrin::window {

namespace {

using Deed = KeyMeaning::Deed;

std::optional<Arrow> arrowOf(Key key) {
    switch (key) {
    case Key::Up:
        return Arrow::Up;
    case Key::Down:
        return Arrow::Down;
    case Key::Left:
        return Arrow::Left;
    case Key::Right:
        return Arrow::Right;
    default:
        return std::nullopt;
    }
}

std::optional<ZoomStep> zoomStepOf(Key key) {
    switch (key) {
    case Key::Plus:
        return ZoomStep::In;
    case Key::Minus:
        return ZoomStep::Out;
    case Key::Zero:
        return ZoomStep::Reset;
    default:
        return std::nullopt;
    }
}

// The bound is tested before the table is indexed, so no focus, or a row past the table's end,
// counts as no button.
bool isButton(std::optional<std::size_t> row) {
    return row && *row < LayoutTable.size() && LayoutTable[*row].kind == ControlKind::CommandButton;
}

} // namespace

KeyMeaning keyMeaning(const KeyInput& input, bool reportOpen) {
    if (reportOpen) {
        if (input.key == Key::Escape)
            return {.deed = Deed::CloseReport};
        return {.deed = input.key == Key::Tab ? Deed::Swallow : Deed::Pass};
    }
    const unsigned mods = input.modifiers;
    if (const auto arrow = arrowOf(input.key)) {
        if (input.row && isLamp(*input.row))
            return {.deed = Deed::MoveAlong, .arrow = *arrow};
        // In a duration box the arrow passes, so that it can still move the caret.
        return {.deed = isButton(input.row) ? Deed::Swallow : Deed::Pass};
    }
    // Space in a duration box fails this test and ends as Pass at the bottom, so it can be typed.
    if ((input.key == Key::Space || input.key == Key::Enter) && isButton(input.row))
        return {.deed = mods == 0 ? Deed::Press : Deed::Swallow};
    // Alt must be the one modifier: Ctrl and Alt together (3) fit neither this test nor the
    // zoom's, and pass.
    if (input.key == Key::Letter && mods == AltHeld) {
        if (input.letter == PressKey)
            return {.deed = Deed::ReachButton};
        if (const auto box = boxReachedBy(static_cast<char32_t>(input.letter)))
            return {.deed = Deed::ReachBox, .box = *box};
        return {};
    }
    // Shift is left out of both masks: Ctrl with Shift is 6, where 6 & 2 is set and 6 & 9 is 0, so
    // it zooms.
    if (const auto step = zoomStepOf(input.key);
        step && (mods & ControlHeld) != 0 && (mods & (AltHeld | MetaHeld)) == 0)
        return {.deed = Deed::Zoom, .zoom = *step};
    return {};
}

} // namespace ostavrin::window
