// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/event_delivery.h"
#include "core/form1.h"
#include "core/input.h"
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
#include <utility>
#include <vector>

namespace ostavrin::window {

// An error report as the user sees it.
struct ReportView {
    std::string title; // "Brannok's Stoplight: bad duration"
    std::string text;
    std::vector<signal::TextSpan> codePoints; // see signal::Report
    std::optional<signal::BoxIndex> box;      // the duration box it names
};

// What the window session asks of a front-end: the little that each toolkit
// does its own way. A front-end makes the controls of the layout table (see
// layout.h) with the interfaces of controls.h, hands them to a Session,
// passes it the window's events (press, tick, gotFocus, boxEdited, key,
// pointerPressed, screenReaderStarted, close) and implements this. What a
// key or a press does is decided by the session (the rule: input.h); the
// front-end is told what to do: give a row the focus, show or hide the
// focus ring, set the zoom. The sizes of texts (text_fitting.h) and the
// report's place (report_place.h) are the core's too, and so is every text
// it shows or speaks (texts.h).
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
    // Gives the control of the layout table's `row` the focus, as Tab would.
    virtual void focus(std::size_t row) = 0;
    // Shows the focus ring around the lamp that has the focus, or hides it.
    virtual void showFocusCue(bool shown) = 0;
    // Lays the window out at `percent` and keeps that zoom for the next
    // start. Asked only of a front-end that gave the session its zoom
    // (Session::useZoom).
    virtual void setZoom(int /*percent*/) {}
    // Closes the open report, as its own Escape would; asked only of a
    // front-end that passes the report's keys to the session.
    virtual void closeReport() {}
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

    // A key went down, repeated or went up (see keyMeaning). Gives whether it
    // was the window's: the front-end then keeps it from the toolkit's own
    // handling. A press of the button comes once for each key going down,
    // never again at the keyboard's repeats: besides what the front-end
    // calls a repeat, a key going down again before the session saw it go
    // up is one.
    bool key(const KeyInput& input);
    // A mouse button or a touch went down on the control of `row` (none:
    // on no control), or on the open report. The focus ring goes. Gives
    // whether the press may move the focus, for a toolkit that would move
    // it to whatever is pressed: while a report is open only a press on it,
    // otherwise only a press on a control that can take the focus.
    bool pointerPressed(std::optional<std::size_t> row, bool onReport = false);
    // The window lost the keyboard: a key held then comes up elsewhere.
    void windowDeactivated();

    // The front-end zooms: the zoom keys are the window's, from `percent`
    // (the zoom kept from the last run), up to `largest` (the most that fits
    // the screen: see largestZoom). A larger kept zoom shrinks to it, and
    // the front-end is told (setZoom).
    void useZoom(int percent, int largest);
    // The screen changed: at most `largest` fits it now; a larger zoom
    // shrinks to it.
    void limitZoom(int largest);
    std::optional<int> zoom() const { return zoom_; }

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
    class TrackedLamp;

    // Whether the control of `row` can take the focus now.
    bool canFocus(std::size_t row) const;
    void setCue(bool shown);
    void zoomTo(int percent);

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
    std::array<std::unique_ptr<TrackedLamp>, signal::PhaseTable.size()> lamps_;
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
    bool cueShown_ = false;
    // The keys down that press, as the session saw them go down.
    std::vector<std::pair<Key, char>> keysDown_;
    std::optional<int> zoom_;
    int largestZoom_ = 0;
    // Tasks posted to the event loop look at this before touching the
    // session, which may be gone by then.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace ostavrin::window
