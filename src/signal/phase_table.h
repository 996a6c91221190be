#pragma once

#include "runtime/controls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostavrin::signal {

// Which lamp and duration box a phase uses: 0 is Picture1 / Text1, 1 is
// Picture2 / Text2, 2 is Picture3 / Text3.
using ControlIndex = std::size_t;

struct Phase {
    std::int16_t state;    // the LightState of this phase
    std::string_view name; // "green", "yellow", "red"
    ControlIndex lamp;     // the lamp lit in this phase
    runtime::Colour litColour;
    ControlIndex durationBox; // the box holding this phase's length in ms
    std::int16_t next;        // the LightState a timer tick moves to
};

inline constexpr runtime::Colour LampOff = 0x000000;

inline constexpr std::array<Phase, 3> PhaseTable{{
    {1, "green", 0, 0x00FF00, 0, 2},
    {2, "yellow", 1, 0x00FFFF, 1, 3},
    {3, "red", 2, 0x0000FF, 2, 1},
}};

// The row for a LightState, or nothing for a value outside 1..3.
constexpr const Phase* phaseOf(std::int16_t state) {
    for (const Phase& phase : PhaseTable)
        if (phase.state == state)
            return &phase;
    return nullptr;
}

// The control names of the lamps and duration boxes, by ControlIndex.
inline constexpr std::array<std::string_view, 3> LampNames{"Picture1", "Picture2", "Picture3"};
inline constexpr std::array<std::string_view, 3> BoxNames{"Text1", "Text2", "Text3"};

} // namespace ostavrin::signal
