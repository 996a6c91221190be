// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/controls.h"
#include "core/runtime_error.h"
#include "phase_table.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ostavrin::signal {

// The controls the signal logic drives. The window owns them; they outlive
// the Form1 that refers to them.
struct Form1Controls {
    std::array<runtime::PictureBox*, 3> lamps; // Picture1 (green) .. Picture3 (red)
    std::array<runtime::TextBox*, 3> boxes;    // Text1 (green) .. Text3 (red)
    runtime::CommandButton* command1;
    runtime::Timer* timer1;
};

inline constexpr std::string_view StartCaption = "Start Timer";
inline constexpr std::string_view StopCaption = "Stop Timer";

// The stoplight's state and its event handlers. It holds one piece of state,
// LightState; whether the signal runs is the timer's Enabled flag.
class Form1 {
  public:
    explicit Form1(const Form1Controls& controls);

    // 0 until the first of ShowGreen, ShowYellow, ShowRed; then 1 green, 2
    // yellow, 3 red.
    std::int16_t LightState() const noexcept { return lightState_; }

    void ShowGreen() { show(PhaseTable[0]); }
    void ShowYellow() { show(PhaseTable[1]); }
    void ShowRed() { show(PhaseTable[2]); }

    void Picture1_GotFocus() { ShowGreen(); }
    void Picture2_GotFocus() { ShowYellow(); }
    void Picture3_GotFocus() { ShowRed(); }

    void Timer1_Timer();
    void Command1_Click();

    // After an unhandled run-time error: stop the signal and unlock the boxes
    // and lamps, leaving the lamps as the failing step left them, so that a
    // half-done start can neither run unlocked nor turn the next press into a
    // stop.
    void StopAfterError();

  private:
    void show(const Phase& phase);
    // Shows the phase, then arms the timer with the duration in its box.
    void enter(const Phase& phase);
    void stopAndUnlock();
    void setLocked(bool locked);

    Form1Controls controls_;
    std::int16_t lightState_ = 0;
    // Each box's last duration and the revision of the text it was read
    // from: a long text is converted once, not at every phase.
    struct ReadDuration {
        std::uint64_t revision;
        std::int32_t milliseconds;
    };
    std::array<std::optional<ReadDuration>, 3> durations_;
};

} // namespace ostavrin::signal
