// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/event_delivery.h"
#include "core/form1.h"
#include "core/phase_table.h"
#include "core/report.h"
#include "layout.h"

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ostavrin::window {

// An error report as the user sees it.
struct ReportView {
    std::string title; // "Brannok's Stoplight: bad duration"
    std::string text;
    std::optional<signal::BoxIndex> box; // the duration box it names
};

// What the window session asks of a front-end: the little that each toolkit
// does its own way. A front-end makes the controls of the layout table (see
// layout.h) with the interfaces of controls.h, hands them to a Session,
// passes it the window's events (press, tick, gotFocus, boxEdited,
// screenReaderStarted, close) and implements this. Every rule of the
// window's behaviour comes from the core (the lamps' group, arrow keys and
// focus ring: lamp_group.h; access keys: access_key.h; text sizes:
// text_fitting.h; the report's place: report_place.h), and so does every
// text it shows or speaks (texts.h).
class Frontend {
  public:
    // How many of the latest announcements a front-end keeps where a screen
    // reader can read them again: enough that one coming close after
    // another cannot take its words.
    static constexpr std::size_t KeptAnnouncements = 4;

    using Task = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    virtual ~Frontend() = default;
    // Runs `task` from the event loop, after the event being handled.
    virtual void post(Task task) = 0;
    // Runs `task` from the event loop once `delay` has passed.
    virtual void postAfter(std::chrono::milliseconds delay, Task task) = 0;
    virtual Clock::time_point now() const = 0;
    // Opens the report over the window; `dismissed` runs once it is closed.
    virtual void showReport(const ReportView& report, Task dismissed) = 0;
    // Gives the box the focus with its whole text selected, if it is enabled.
    virtual void focusAndSelect(signal::BoxIndex box) = 0;
    // Puts what the last handler changed on the screen now, in one frame.
    // The session calls it after every event it delivers, before it tells a
    // screen reader anything of it.
    virtual void paintNow() = 0;
    // Tells a screen reader user what just happened.
    virtual void announce(std::string_view text) = 0;
    // What a screen reader reads of a lamp (lit: the checked one of the
    // three; the state is told by that alone) and of the window's status area.
    virtual void showLampState(signal::LampIndex lamp, bool lit) = 0;
    virtual void showStatus(std::string_view text) = 0;
    // Whether a screen reader is listening now; where the toolkit cannot
    // say, one is.
    virtual bool screenReaderListening() const { return true; }
};

// The window's behaviour above its controls, the same on every toolkit: the
// signal's handlers and their event delivery, the report of a run-time error,
// what a screen reader is told, and the focus after a report.
class Session {
  public:
    // A phase is named as it begins only when it lasts at least this long,
    // and only when the phases since the last thing told have lasted as
    // long (by their periods, whatever the timer's jitter): at a screen reader's
    // usual rate the longest announcement made as a phase begins, "Signal
    // started on yellow", takes up to 1.4 s to say and a phase's name 0.4 s,
    // and each announcement cuts off the one before. When every phase is
    // shorter, the cycle is told once instead, as soon as that is as long
    // after the last announcement.
    static constexpr std::chrono::milliseconds NamedPhase{1400};
    // Lamp states and the status text change at most this often for a screen
    // reader; the last state always comes through (while none listens, at the
    // next tick this long after the last update, or when one begins to).
    static constexpr std::chrono::milliseconds StateInterval{200};

    // `controls` are the front-end's; they outlive the session.
    Session(Frontend& frontend, const signal::Form1Controls& controls);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The window's events, as its toolkit raises them.
    void press();
    void tick();
    // A control of the layout table got the focus.
    void gotFocus(std::size_t row);
    // The user changed a duration box's text.
    void boxEdited(signal::BoxIndex box);
    // A screen reader has begun to listen: it is told the state as it is.
    void screenReaderStarted();

    // The window is closing: no report opens any more, and the one open, as
    // it goes with the window, hands no focus back.
    void close();

    const signal::Form1& form() const { return form_; }
    bool reportOpen() const { return reportOpen_; }

    // The status area's text for the signal as it is now: "Running: green",
    // "Holding yellow (0 ms)", "Stopped on red"; after a report, until its
    // box is edited or the signal starts, the report in brief as well:
    // "Stopped on yellow. The yellow duration is not a number."
    std::string statusText() const;

  private:
    enum class Cause { Press, Tick, Focus };
    class MarkedButton;

    void deliver(Cause cause, runtime::EventDelivery::Handler handler);
    void announceAfter(Cause cause, bool wasRunning, bool running, std::int16_t wasLit);
    void announce(std::string_view text);
    // Whether the last announcement has had the time to be heard.
    bool quietLongEnough() const;
    bool lampLit(signal::LampIndex lamp) const;
    // The status text without the report in brief.
    std::string stateText() const;
    void reportError(const runtime::RuntimeError& error);
    void showNextReport();
    // Brings what a screen reader reads up to date, now or when the last
    // update is StateInterval old.
    void stateChanged();
    void flushState();

    Frontend& frontend_;
    std::unique_ptr<MarkedButton> button_;
    signal::Form1 form_;
    runtime::EventDelivery delivery_;
    // What an error ends in the event being delivered.
    signal::Outcome outcome_ = signal::Outcome::Stopped;
    std::deque<ReportView> reports_;
    bool reportOpen_ = false;
    bool closed_ = false;
    // This run's short phases have been told of once.
    bool toldCycling_ = false;
    // How long the phases since the last announcement have lasted, in ms.
    std::int64_t sinceAnnouncement_ = std::numeric_limits<std::int32_t>::max();
    // The last report in brief, and the box it named, until that box is
    // edited or the signal starts.
    struct Problem {
        std::optional<signal::BoxIndex> box;
        std::string brief;
    };
    std::optional<Problem> problem_;
    std::array<std::optional<bool>, signal::PhaseTable.size()> shownLamps_{};
    std::string shownStatus_;
    std::optional<Frontend::Clock::time_point> lastStateUpdate_;
    bool stateUpdatePending_ = false;
    // Tasks posted to the event loop look at this before touching the
    // session, which may be gone by then.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace ostavrin::window
