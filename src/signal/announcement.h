// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostavrin::signal {

// What a user can tell of the signal: whether it runs, and which phase is lit.
struct SignalView {
    bool running;
    std::int16_t lightState;
};

// The events that change the signal by themselves.
enum class Cause { Press, Tick };

inline constexpr std::string_view StartedAnnouncement = "Signal started";
inline constexpr std::string_view StoppedAnnouncement = "Signal stopped";
// The lit phase, by row of PhaseTable.
inline constexpr std::array<std::string_view, 3> PhaseAnnouncements{"Green", "Yellow", "Red"};

// What a screen reader user is told after an event, if anything: a press that
// started or stopped the signal says so, and a tick that lit another phase
// while the signal runs names that phase. Nothing else: a focus change is
// spoken by the screen reader itself, and a failed start or tick is told by
// its error report.
std::optional<std::string_view> announcementAfter(Cause cause, SignalView before, SignalView after);

} // namespace ostavrin::signal
