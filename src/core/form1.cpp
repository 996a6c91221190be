// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "core/convert.h"
#include "core/runtime_error.h"
#include "failure.h"

#include <string>

namespace ostavrin::signal {

// Runs the stoplight from button presses, timer ticks and focus events. A start or a tick goes
// through enter, which paints the lamps and then arms the timer from the phase's box, while a
// focus event only paints. lightState_ selects the current phase, and the timer's enabled flag
// decides whether a press starts or stops.
Form1::Form1(const Form1Controls& controls) : controls_(controls) {}

void Form1::show(const Phase& phase) {
    // Unlit lamps first, lowest number first; the lit lamp last; the state
    // only once every colour write has succeeded.
    const auto paint = [this](LampIndex lamp, runtime::Colour colour) {
        controls_.lamps[lamp]->setBackColor(colour);
        // Recorded only after the write returns, so a throwing control leaves the last colour it
        // accepted.
        colours_[lamp] = colour;
    };
    for (LampIndex lamp = 0; lamp < controls_.lamps.size(); ++lamp)
        if (lamp != phase.lamp)
            paint(lamp, LampOff);
    paint(phase.lamp, phase.litColour);
    lightState_ = phase.state;
}

void Form1::enter(const Phase& phase) {
    show(phase);
    const runtime::TextBox& box = *controls_.boxes[phase.durationBox.value];
    std::optional<ReadDuration>& read = durations_[phase.durationBox.value];
    const std::optional<std::uint64_t> revision = box.revision();
    // A box that reports no revision never matches, so its text is read and converted at every
    // phase.
    const bool unchanged = revision && read && read->revision == *revision;
    const std::string text = unchanged ? std::string() : box.text();
    try {
        std::int32_t milliseconds = unchanged ? read->milliseconds : 0;
        if (!unchanged) {
            // Dropped before converting, so a refused text leaves no cached duration behind.
            read.reset();
            milliseconds = runtime::textToInt32(text);
            if (revision)
                read = ReadDuration{*revision, milliseconds};
        }
        thisRun_[phase.durationBox.value] = milliseconds;
        // A negative number such as -5 converts and is kept in thisRun_, but is refused here, so
        // period_ keeps its earlier value.
        controls_.timer1->setInterval(milliseconds);
        period_ = milliseconds;
    } catch (const runtime::RuntimeError& error) {
        // Say which box the refused duration came from and what it held;
        // the error still ends the handler.
        throw HandlerFailure(error, phase.durationBox, unchanged ? box.text() : text);
    }
}

void Form1::Timer1_Timer() {
    const Phase* current = phaseOf(lightState_);
    if (current == nullptr)
        return;
    // The dereference relies on each phase's next state having a phase of its own.
    enter(*phaseOf(current->next));
}

void Form1::Command1_Click() {
    if (controls_.timer1->enabled()) {
        // Running disables the lamps, so they are unlocked before one is given the focus.
        stopAndUnlock();
        if (const Phase* current = phaseOf(lightState_))
            controls_.lamps[current->lamp]->setFocus();
        return;
    }
    // Only this run's record is cleared; durations_ stays, so an unchanged box need not be
    // converted again.
    thisRun_ = {};
    controls_.timer1->setEnabled(true);
    // With no lamp shown yet there is no phase to enter: the timer is enabled, but ticks change
    // nothing.
    if (const Phase* current = phaseOf(lightState_))
        enter(*current);
    setLocked(true);
    controls_.command1->setCaption(StopCaption);
}

void Form1::StopAfterError() {
    stopAndUnlock();
}

void Form1::stopAndUnlock() {
    controls_.timer1->setEnabled(false);
    setLocked(false);
    controls_.command1->setCaption(StartCaption);
}

void Form1::setLocked(bool locked) {
    for (runtime::TextBox* box : controls_.boxes)
        box->setEnabled(!locked);
    for (runtime::PictureBox* lamp : controls_.lamps)
        lamp->setEnabled(!locked);
}

} // namespace ostavrin::signal
