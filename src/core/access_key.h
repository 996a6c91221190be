// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/layout.h"
#include "core/phase_table.h"

#include <optional>
#include <string>
#include <string_view>

// The keys that, with Alt, reach a control from anywhere in the window, and
// how a caption marks its key for a toolkit ('&') and reads without the mark.
namespace ostavrin::window {

// The key that, with Alt, presses the button from anywhere in the window.
inline constexpr char PressKey = 'S';

// The letter that, with Alt, reaches the control from anywhere in the window,
// if it has one: the button's press key, and for each duration box its
// phase's initial, which moves the focus straight to the box, past no lamp.
std::optional<char> accessKey(const ControlRow& row);
// "Alt+G", or nothing for a control without an access key.
std::string accessKeyName(const ControlRow& row);
// The duration box that Alt and `typed` reach, in either case; nothing for
// a key that reaches none.
std::optional<signal::BoxIndex> boxReachedBy(char32_t typed);

// The button's caption with its access key (PressKey) marked for the
// toolkit ('&'); a literal ampersand is doubled. A caption in another
// language without the key's letter shows it after it: "開始(&S)".
std::string withAccessKey(std::string_view caption);

// A marked caption as it reads: "&&" is an ampersand, a single "&" marks the
// character after it as the access key and is not read.
struct ReadCaption {
    std::string text;
    // The key the caption marks, upper case, as one UTF-8 character; empty
    // if it marks none.
    std::string key;
};
ReadCaption readCaption(std::string_view marked);

} // namespace ostavrin::window
