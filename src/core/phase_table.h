// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/controls.h"
#include "core/texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostavrin::signal {

// Which lamp a phase lights: 0 is Picture1, 1 is Picture2, 2 is Picture3.
using LampIndex = std::size_t;

// Which of the window's duration boxes: 0 for the first phase's, and so on.
struct BoxIndex {
    std::size_t value;
    friend bool operator==(BoxIndex, BoxIndex) = default;
};

struct Phase {
    std::int16_t state; // the LightState of this phase
    texts::Text name;   // "green", "yellow", "red": in running text
    texts::Text title;  // "Green": alone or at the start of a sentence
    LampIndex lamp;     // the lamp lit in this phase
    runtime::Colour litColour;
    BoxIndex durationBox; // the box holding this phase's length in ms
    std::int16_t next;    // the LightState a timer tick moves to
};

inline constexpr runtime::Colour LampOff = 0x000000;

inline constexpr std::array<Phase, 3> PhaseTable{{
    {1, texts::GreenName, texts::GreenTitle, 0, 0x00FF00, {0}, 2},
    {2, texts::YellowName, texts::YellowTitle, 1, 0x00FFFF, {1}, 3},
    {3, texts::RedName, texts::RedTitle, 2, 0x0000FF, {2}, 1},
}};

// The row for a LightState, or nothing for a value outside 1..3.
constexpr const Phase* phaseOf(std::int16_t state) {
    for (const Phase& phase : PhaseTable)
        if (phase.state == state)
            return &phase;
    return nullptr;
}

} // namespace ostavrin::signal
