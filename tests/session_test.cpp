// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The window session through a recording front-end: what the user is told,
// when the report opens and where the focus goes after it.

#include "core/session.h"
#include "fake_controls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostavrin::testing {
namespace {

using namespace std::chrono_literals;
using window::Frontend;
using Lines = std::vector<std::string>;

// Logs what the session asks of it; runs posted tasks only when told to,
// as an event loop would after the event.
class FakeFrontend final : public Frontend {
  public:
    void post(Task task) override { posted.push_back(std::move(task)); }
    void postAfter(std::chrono::milliseconds delay, Task task) override {
        delayed.emplace(time + delay, std::move(task));
    }
    Clock::time_point now() const override { return time; }
    void showReport(const window::ReportView& report, Task dismissed) override {
        told.push_back("report: " + report.title);
        reportText = report.text;
        dismiss = std::move(dismissed);
    }
    void focusAndSelect(signal::BoxIndex box) override {
        told.push_back("select box " + std::to_string(box.value));
    }
    void paintNow() override { painted = true; }
    // What is told follows what is shown: each announcement comes after a paint.
    void announce(std::string_view text) override {
        told.push_back((painted ? "announce: " : "announce unpainted: ") + std::string(text));
        painted = false;
    }
    void showLampState(signal::LampIndex lamp, bool lit) override {
        lamps.push_back(std::to_string(lamp) + (lit ? " Lit" : " Off"));
    }
    void showStatus(std::string_view text) override { status = text; }
    bool screenReaderListening() const override { return listening; }

    // The event loop's turn: every task posted so far, and those they post.
    void runPosted() {
        while (!posted.empty()) {
            Task task = std::move(posted.front());
            posted.erase(posted.begin());
            task();
        }
    }
    void advance(std::chrono::milliseconds by) {
        time += by;
        while (!delayed.empty() && delayed.begin()->first <= time) {
            Task task = std::move(delayed.begin()->second);
            delayed.erase(delayed.begin());
            task();
        }
    }
    Lines take() { return std::exchange(told, {}); }

    Clock::time_point time{};
    std::vector<Task> posted;
    std::multimap<Clock::time_point, Task> delayed;
    Lines told;
    Lines lamps;
    std::string status;
    std::string reportText;
    bool listening = true;
    bool painted = false;
    Task dismiss;
};

constexpr std::size_t Picture2Row = 6; // the yellow lamp's row of the layout table

struct SessionFixture : ::testing::Test {
    FakeForm controls;
    FakeFrontend frontend;
    window::Session session{frontend,
                            {{&controls.picture1, &controls.picture2, &controls.picture3},
                             {&controls.text1, &controls.text2, &controls.text3},
                             &controls.command1,
                             &controls.timer1}};

    // As the window opens: the initial focus lights green.
    SessionFixture() {
        EXPECT_EQ(frontend.status, "Stopped on green"); // as the window opens it
        session.gotFocus(window::InitialFocus);
        frontend.lamps.clear();
    }

    void durations(const char* green, const char* yellow, const char* red) {
        controls.text1.contents = green;
        controls.text2.contents = yellow;
        controls.text3.contents = red;
    }
    // What a report opening is told as: its text, where a screen reader
    // keeps it to be read again, then the report itself.
    Lines reportTold(const std::string& subject) const {
        return {"announce: " + frontend.reportText, "report: Brannok's Stoplight: " + subject};
    }
    // The session's clock moves with the phases, as on the screen.
    void ticks(int count, std::chrono::milliseconds apart) {
        for (int i = 0; i < count; ++i) {
            frontend.advance(apart);
            session.tick();
        }
    }
};

// At the default durations: each press with its phase; green and red,
// long enough to be heard, by name; yellow, 500 ms, not.
TEST_F(SessionFixture, AnnouncesStartEachPhaseThatCanBeHeardAndStop) {
    session.press();
    frontend.advance(3000ms);
    session.tick(); // yellow, 500 ms
    frontend.advance(500ms);
    session.tick(); // red, 1500 ms
    frontend.advance(1500ms);
    session.tick(); // green
    session.press();
    EXPECT_EQ(frontend.take(), (Lines{"announce: Signal started on green", "announce: Red",
                                      "announce: Green", "announce: Signal stopped on green"}));
    EXPECT_EQ(controls.command1.caption, "&Start Timer");
}

struct Cycle {
    const char* name;
    const char *green, *yellow, *red;
    Lines told; // after the press and the ticks of 4 s of phases
};

void PrintTo(const Cycle& c, std::ostream* os) {
    *os << c.name;
}

class ShortPhases : public SessionFixture, public ::testing::WithParamInterface<Cycle> {};

// A phase is named only when it lasts long enough for its name to be heard
// (1400 ms), and only once what was said before it has been heard: a cycle
// of shorter phases is summed up once, as soon as the start has been heard.
TEST_P(ShortPhases, AreToldAsOneCycle) {
    const Cycle& c = GetParam();
    durations(c.green, c.yellow, c.red);
    session.press();
    const std::chrono::milliseconds phases[] = {std::chrono::milliseconds(std::stoi(c.green)),
                                                std::chrono::milliseconds(std::stoi(c.yellow)),
                                                std::chrono::milliseconds(std::stoi(c.red))};
    std::chrono::milliseconds elapsed{};
    for (std::size_t phase = 0; elapsed < 4000ms && phases[phase % 3] > 0ms; ++phase) {
        frontend.advance(phases[phase % 3]);
        elapsed += phases[phase % 3];
        session.tick();
    }
    EXPECT_EQ(frontend.take(), c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Session, ShortPhases,
    ::testing::Values(
        Cycle{"all_short",
              "300",
              "300",
              "300",
              {"announce: Signal started on green", "announce: Signal cycling every 900 ms"}},
        Cycle{"one_long",
              "1500",
              "100",
              "100",
              {"announce: Signal started on green", "announce: Green", "announce: Green"}},
        Cycle{"at_the_limit",
              "1400",
              "1399",
              "1399",
              {"announce: Signal started on green", "announce: Green"}},
        // Red is long, but first begins 0.6 s after the start, still being
        // said; it is named the next time, 2.7 s in.
        Cycle{"after_the_start",
              "500",
              "100",
              "1500",
              {"announce: Signal started on green", "announce: Red"}},
        // A phase of 0 ms holds until stopped: it is always named.
        Cycle{
            "held", "1500", "0", "10", {"announce: Signal started on green", "announce: Yellow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, StatusTellsTheStateAndAHeldPhase) {
    EXPECT_EQ(frontend.status, "Stopped on green");
    session.gotFocus(Picture2Row);
    EXPECT_EQ(frontend.status, "Stopped on yellow");
    controls.text2.contents = "0";
    session.press();
    EXPECT_EQ(frontend.status, "Holding yellow (0 ms)");
    session.press();
    durations("3000", "500", "1500");
    session.press();
    EXPECT_EQ(frontend.status, "Running: yellow");
}

// At 1 ms phases the lamps change hundreds of times a second; a screen
// reader hears the latest state at most every 200 ms, and a stop at once.
TEST_F(SessionFixture, LampStatesAreToldAtABoundedRate) {
    durations("1", "1", "1");
    frontend.lamps.clear();
    session.press();
    EXPECT_EQ(frontend.lamps, Lines{}); // green stays lit
    for (int i = 0; i < 100; ++i) {
        frontend.advance(1ms);
        session.tick(); // 100 phases in 100 ms
    }
    EXPECT_EQ(frontend.lamps, Lines{});
    EXPECT_EQ(frontend.status, "Running: green");
    frontend.advance(100ms); // the update due 200 ms after the last one
    // 100 ticks from green: the 100th lit yellow.
    EXPECT_EQ(frontend.lamps, (Lines{"0 Off", "1 Lit"}));
    EXPECT_EQ(frontend.status, "Running: yellow");
    frontend.advance(1ms);
    session.tick();
    session.press();
    EXPECT_EQ(frontend.lamps, (Lines{"0 Off", "1 Lit", "1 Off", "2 Lit"}));
    EXPECT_EQ(frontend.status, "Stopped on red");
}

// With no screen reader listening, the state is brought up to date by a
// tick 200 ms after the last update, with no wake-up of its own, and at once
// when a screen reader begins to listen.
TEST_F(SessionFixture, WithNoScreenReaderTheStateWaitsForATick) {
    frontend.listening = false;
    durations("1", "1", "1");
    session.press();
    frontend.lamps.clear();
    ticks(199, 1ms); // 199 phases from green: the last lit yellow
    EXPECT_TRUE(frontend.delayed.empty());
    EXPECT_EQ(frontend.lamps, Lines{});
    EXPECT_EQ(frontend.status, "Running: green");
    ticks(1, 1ms); // 200 ms after the press: red
    EXPECT_EQ(frontend.lamps, (Lines{"0 Off", "2 Lit"}));
    EXPECT_EQ(frontend.status, "Running: red");
    ticks(1, 1ms); // green
    EXPECT_TRUE(frontend.delayed.empty());
    frontend.listening = true;
    session.screenReaderStarted();
    EXPECT_EQ(frontend.lamps, (Lines{"0 Off", "2 Lit", "0 Lit", "2 Off"}));
    EXPECT_EQ(frontend.status, "Running: green");
}

TEST_F(SessionFixture, AFailedTickIsReportedAfterItsHandlerAndSelectsTheBox) {
    controls.text2.contents = "fast";
    session.press();
    frontend.take();
    session.tick();
    // The report waits for the event loop; the signal is stopped at once.
    EXPECT_EQ(frontend.take(), Lines{});
    EXPECT_FALSE(controls.timer1.isEnabled);
    EXPECT_EQ(frontend.status, "Stopped on yellow. The yellow duration is not a number.");
    frontend.runPosted();
    // Its text is told too, where a screen reader keeps it to be read again.
    EXPECT_EQ(frontend.take(), reportTold("bad duration"));
    EXPECT_TRUE(frontend.reportText.starts_with("The yellow duration box holds \u201Cfast\u201D"));
    EXPECT_TRUE(frontend.reportText.ends_with("The signal has been stopped. Correct the yellow "
                                              "duration and press \u201CStart\u00A0Timer\u201D "
                                              "to go on."));
    EXPECT_TRUE(session.reportOpen());
    frontend.dismiss();
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), Lines{"select box 1"});
    EXPECT_FALSE(session.reportOpen());
    // The status keeps the problem until its box is edited.
    session.boxEdited(signal::BoxIndex{0});
    EXPECT_EQ(frontend.status, "Stopped on yellow. The yellow duration is not a number.");
    session.boxEdited(signal::BoxIndex{1});
    EXPECT_EQ(frontend.status, "Stopped on yellow");
}

// The report in brief, in the status, for each kind of problem, until the
// signal starts.
TEST_F(SessionFixture, TheStatusNamesTheProblemUntilTheSignalStarts) {
    const std::pair<const char*, const char*> rows[] = {
        {"", "Stopped on green. The green duration box is empty."},
        {"  ", "Stopped on green. The green duration box holds only blanks."},
        {"12x", "Stopped on green. The green duration is not a number."},
        {"3000000000", "Stopped on green. The green duration is too large."},
        {"-3000000000", "Stopped on green. The green duration is below zero."},
        {"-5", "Stopped on green. The green duration is below zero."},
    };
    for (const auto& [text, status] : rows) {
        controls.text1.contents = text;
        session.press();
        EXPECT_EQ(frontend.status, status) << text;
    }
    controls.text1.contents = "3000";
    session.press();
    EXPECT_EQ(frontend.status, "Running: green");
}

// Two bad starts before the event loop runs: one report at a time, the
// second once the first is closed.
TEST_F(SessionFixture, TwoFailuresInARowOpenOneReportAtATime) {
    controls.text1.contents = "";
    session.press();
    controls.text1.contents = "x";
    session.press();
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), reportTold("bad duration"));
    EXPECT_TRUE(frontend.reportText.starts_with("The green duration box is empty;"));
    // A failed start never ran.
    EXPECT_TRUE(frontend.reportText.ends_with("The signal has not started. Correct the green "
                                              "duration and press \u201CStart\u00A0Timer\u201D "
                                              "again."));
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), Lines{});
    frontend.dismiss();
    frontend.runPosted();
    Lines second = reportTold("bad duration");
    second.insert(second.begin(), "select box 0");
    EXPECT_EQ(frontend.take(), second);
    EXPECT_TRUE(frontend.reportText.starts_with("The green duration box holds \u201Cx\u201D"));
}

// Closing the window with a report open and another waiting: the one open
// goes with the window and hands no focus back, and the other never opens.
TEST_F(SessionFixture, AClosedWindowOpensNoFurtherReport) {
    controls.text1.contents = "x";
    session.press();
    session.press();
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), reportTold("bad duration"));
    session.close();
    frontend.dismiss();
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), Lines{});
}

TEST_F(SessionFixture, AControlThatFailsIsReportedAsAnError) {
    controls.log.failAt = controls.log.lines.size() + 2; // Timer1.Enabled=true
    session.press();
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), reportTold("error"));
    frontend.dismiss();
    frontend.runPosted();
    EXPECT_EQ(frontend.take(), Lines{}); // no box to select
}

TEST(SessionLifetime, TasksPostedBeforeTheSessionEndsDoNothing) {
    FakeForm controls;
    FakeFrontend frontend;
    controls.text1.contents = "x";
    {
        window::Session session{frontend,
                                {{&controls.picture1, &controls.picture2, &controls.picture3},
                                 {&controls.text1, &controls.text2, &controls.text3},
                                 &controls.command1,
                                 &controls.timer1}};
        session.gotFocus(window::InitialFocus);
        session.press();
    }
    frontend.runPosted();
    EXPECT_EQ(frontend.told, Lines{});
}

} // namespace
} // namespace ostavrin::testing
