// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "key_input.h"

#include <array>
#include <utility>

namespace ostavrin::web {

namespace {

using window::Key;

// The keys by the names the page gives them; the keypad's give the same.
constexpr std::array<std::pair<std::string_view, Key>, 22> KeyNames{{
    {"Shift", Key::Modifier},   {"Control", Key::Modifier},
    {"Alt", Key::Modifier},     {"AltGraph", Key::Modifier},
    {"Meta", Key::Modifier},    {"OS", Key::Modifier},
    {"Super", Key::Modifier},   {"CapsLock", Key::Modifier},
    {"NumLock", Key::Modifier}, {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},   {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right}, {"Tab", Key::Tab},
    {" ", Key::Space},          {"Enter", Key::Enter},
    {"Escape", Key::Escape},    {"+", Key::Plus},
    {"=", Key::Plus},           {"-", Key::Minus},
    {"0", Key::Zero},           {"Spacebar", Key::Space},
}};

} // namespace

window::KeyInput keyInputOf(std::string_view key, std::string_view code, unsigned modifiers,
                            int motion) {
    window::KeyInput input;
    input.modifiers = modifiers;
    input.motion = motion == 2   ? window::KeyMotion::Up
                   : motion == 1 ? window::KeyMotion::Repeat
                                 : window::KeyMotion::Down;
    for (const auto& [name, meaning] : KeyNames)
        if (name == key)
            input.key = meaning;
    // A letter by its key's place, as Alt and another layout's character
    // still name it.
    if (input.key == Key::Other && code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' &&
        code[3] <= 'Z') {
        input.key = Key::Letter;
        input.letter = code[3];
    }
    return input;
}

} // namespace ostavrin::web
