// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/controls.h"
#include "core/runtime_error.h"
#include "phase_table.h"
#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>

// Form1, its controls (Picture1 to Picture4, Text1 to Text3, Command1 and
// Timer1) and the handlers named after a control and its event
// (Command1_Click, Timer1_Timer, Picture1_GotFocus) are the form's and the
// controls' own names: the code keeps them as they stand, here, in the
// layout table and in every front-end.
namespace ostavrin::signal {

// The controls the signal logic drives. The window owns them; they outlive
// the Form1 that refers to them.
struct Form1Controls {
    std::array<runtime::PictureBox*, 3> lamps; // Picture1 (green) .. Picture3 (red)
    std::array<runtime::TextBox*, 3> boxes;    // Text1 (green) .. Text3 (red)
    runtime::CommandButton* command1;
    runtime::Timer* timer1;
};

inline constexpr texts::Text StartCaption = texts::StartCaption;
inline constexpr texts::Text StopCaption = texts::StopCaption;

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

    // What the handlers have done, for the window to tell: whether the
    // signal runs (the timer's Enabled flag), the last period the timer was
    // given (0 before any), the colour last given each lamp (nothing before
    // any), and the duration read from each box in this run (nothing before
    // it is read; a start forgets the last run's).
    bool Running() const { return controls_.timer1->enabled(); }
    std::int32_t Period() const noexcept { return period_; }
    std::optional<runtime::Colour> LampColour(LampIndex lamp) const { return colours_.at(lamp); }
    std::optional<std::int32_t> Duration(BoxIndex box) const { return thisRun_.at(box.value); }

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
    std::int32_t period_ = 0;
    std::array<std::optional<runtime::Colour>, 3> colours_;
    std::array<std::optional<std::int32_t>, 3> thisRun_;
};

} // namespace ostavrin::signal
