// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "session.h"

#include "core/access_key.h"
#include "core/report.h"
#include "core/texts.h"

namespace ostavrin::window {

namespace {

using texts::fill;
using texts::fillFor;

// The colour each lamp shows as the window opens.
runtime::Colour openingColour(signal::LampIndex lamp) {
    for (const ControlRow& row : LayoutTable)
        if (row.kind == ControlKind::PictureBox && row.phase == lamp)
            return row.backColor;
    return signal::LampOff;
}

} // namespace

// The button as the logic sees it: every caption it is given marks the key
// that presses it.
class Session::MarkedButton final : public runtime::CommandButton {
  public:
    explicit MarkedButton(runtime::CommandButton* button) : button_(button) {}
    void setCaption(std::string_view caption) override {
        button_->setCaption(withAccessKey(caption));
    }

  private:
    runtime::CommandButton* button_;
};

Session::Session(Frontend& frontend, const signal::Form1Controls& controls)
    : frontend_(frontend), button_(std::make_unique<MarkedButton>(controls.command1)),
      form_({controls.lamps, controls.boxes, button_.get(), controls.timer1}) {
    delivery_.setErrorSink([this](const runtime::RuntimeError& error) { reportError(error); });
    flushState();
}

Session::~Session() {
    *alive_ = false;
}

void Session::press() {
    deliver(Cause::Press, [this] { form_.Command1_Click(); });
}

void Session::tick() {
    deliver(Cause::Tick, [this] { form_.Timer1_Timer(); });
}

void Session::gotFocus(std::size_t row) {
    if (row >= LayoutTable.size() || LayoutTable[row].gotFocus == nullptr)
        return;
    deliver(Cause::Focus, [this, handler = LayoutTable[row].gotFocus] { (form_.*handler)(); });
}

void Session::boxEdited(signal::BoxIndex box) {
    if (!problem_ || problem_->box != box)
        return;
    problem_.reset();
    flushState();
}

void Session::deliver(Cause cause, runtime::EventDelivery::Handler handler) {
    // An event raised inside a handler (the GotFocus of a SetFocus) runs
    // after it, and what both did is told once, after the outer one.
    if (delivery_.handlerRunning()) {
        delivery_.deliver(std::move(handler));
        return;
    }
    const bool wasRunning = form_.Running();
    const std::int16_t wasLit = form_.LightState();
    // A tick ends a phase of the period last armed: so long has passed since
    // what was told before, by the signal's own schedule.
    if (cause == Cause::Tick && wasRunning)
        sinceAnnouncement_ += std::max<std::int32_t>(form_.Period(), 0);
    // An error that ends a press of a stopped signal ends its start.
    outcome_ = cause == Cause::Press && !wasRunning ? signal::Outcome::NotStarted
                                                    : signal::Outcome::Stopped;
    delivery_.deliver(std::move(handler));
    // What is told follows what is shown.
    frontend_.paintNow();
    const bool running = form_.Running();
    if (running && !wasRunning)
        problem_.reset();
    announceAfter(cause, wasRunning, running, wasLit);
    // What the user did, and a stop, are told as they are at once; the
    // ticks of a running signal at a rate a screen reader can follow.
    if (cause == Cause::Tick && running)
        stateChanged();
    else
        flushState();
}

void Session::announceAfter(Cause cause, bool wasRunning, bool running, std::int16_t wasLit) {
    switch (cause) {
    case Cause::Press: {
        if (running == wasRunning)
            return;
        toldCycling_ = false;
        const signal::Phase* lit = signal::phaseOf(form_.LightState());
        if (lit == nullptr)
            announce(running ? texts::SignalStarted : texts::SignalStopped);
        else
            announce(fillFor(running ? texts::SignalStartedOn : texts::SignalStoppedOn,
                             lit->name.english, {{"phase", lit->name}}));
        return;
    }
    case Cause::Tick: {
        const signal::Phase* lit = signal::phaseOf(form_.LightState());
        if (!running || lit == nullptr || form_.LightState() == wasLit || !quietLongEnough())
            return;
        const std::int32_t period = form_.Period();
        if (period == 0 || period >= NamedPhase.count()) {
            announce(fillFor(texts::PhaseBegun, lit->name.english, {{"Phase", lit->title}}));
            return;
        }
        // Short phases are told of once, as the cycle they make, when all
        // three are short; where only some are, the long ones are named.
        // The cycle is known once each phase has been read in this run.
        if (toldCycling_)
            return;
        std::int64_t cycle = 0;
        for (const signal::Phase& phase : signal::PhaseTable) {
            const std::optional<std::int32_t> ms = form_.Duration(phase.durationBox);
            if (!ms || *ms <= 0 || *ms >= NamedPhase.count())
                return;
            cycle += *ms;
        }
        toldCycling_ = true;
        announce(fill(texts::SignalCycling, {{"cycle", std::to_string(cycle)}}));
        return;
    }
    case Cause::Focus:
        return; // a screen reader speaks a focus change itself
    }
}

void Session::announce(std::string_view text) {
    sinceAnnouncement_ = 0;
    frontend_.announce(text);
}

bool Session::quietLongEnough() const {
    return sinceAnnouncement_ >= NamedPhase.count();
}

bool Session::lampLit(signal::LampIndex lamp) const {
    return form_.LampColour(lamp).value_or(openingColour(lamp)) != signal::LampOff;
}

std::string Session::statusText() const {
    std::string status = stateText();
    if (!problem_)
        return status;
    return fill(texts::StatusWithProblem, {{"status", status}, {"problem", problem_->brief}});
}

std::string Session::stateText() const {
    const signal::Phase* lit = signal::phaseOf(form_.LightState());
    // Before the first phase is shown, the lamp the window opened with.
    for (const signal::Phase& phase : signal::PhaseTable)
        if (lit == nullptr && lampLit(phase.lamp))
            lit = &phase;
    if (lit == nullptr)
        return std::string(texts::StatusStopped);
    if (!form_.Running())
        return fillFor(texts::StatusStoppedOn, lit->name.english, {{"phase", lit->name}});
    if (form_.Period() == 0)
        return fillFor(texts::StatusHolding, lit->name.english, {{"phase", lit->name}});
    return fillFor(texts::StatusRunning, lit->name.english, {{"phase", lit->name}});
}

void Session::reportError(const runtime::RuntimeError& error) {
    // Stop at once, so no tick comes while the user reads the report; the
    // report itself waits until the failing handler has ended.
    form_.StopAfterError();
    signal::Report report = signal::reportOf(error, outcome_);
    problem_ = Problem{report.box, std::move(report.brief)};
    reports_.push_back({std::move(report.title), std::move(report.text), report.box});
    frontend_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired())
            showNextReport();
    });
}

void Session::close() {
    closed_ = true;
    reports_.clear();
}

void Session::showNextReport() {
    if (closed_ || reportOpen_ || reports_.empty())
        return;
    const ReportView report = std::move(reports_.front());
    reports_.pop_front();
    reportOpen_ = true;
    // Kept where the screen reader keeps what it was told, to be read again.
    frontend_.paintNow();
    announce(report.text);
    frontend_.showReport(report, [this, box = report.box, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || closed_)
            return;
        reportOpen_ = false;
        // Back in the window, the user gets the text to correct, selected.
        if (box)
            frontend_.focusAndSelect(*box);
        frontend_.post([this, alive] {
            if (!alive.expired())
                showNextReport();
        });
    });
}

void Session::stateChanged() {
    if (stateUpdatePending_)
        return;
    const auto now = frontend_.now();
    if (!lastStateUpdate_ || now - *lastStateUpdate_ >= StateInterval) {
        flushState();
        return;
    }
    // With no screen reader to tell, no wake-up of its own: a later tick,
    // a stop, or a screen reader's arrival brings the state up to date.
    if (!frontend_.screenReaderListening())
        return;
    stateUpdatePending_ = true;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*lastStateUpdate_ + StateInterval - now);
    frontend_.postAfter(wait, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired())
            return;
        stateUpdatePending_ = false;
        flushState();
    });
}

void Session::screenReaderStarted() {
    if (!stateUpdatePending_)
        flushState();
}

void Session::flushState() {
    lastStateUpdate_ = frontend_.now();
    for (const signal::Phase& phase : signal::PhaseTable) {
        const bool lit = lampLit(phase.lamp);
        if (shownLamps_[phase.lamp] != lit) {
            shownLamps_[phase.lamp] = lit;
            frontend_.showLampState(phase.lamp, lit);
        }
    }
    if (std::string status = statusText(); status != shownStatus_) {
        shownStatus_ = std::move(status);
        frontend_.showStatus(shownStatus_);
    }
}

} // namespace ostavrin::window
