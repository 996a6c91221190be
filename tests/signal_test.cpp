// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The signal logic against recorded control operations.

#include "core/failure.h"
#include "core/report.h"
#include "fake_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ostavrin::testing {
namespace {

using Lines = std::vector<std::string>;
using Action = std::function<void(signal::Form1&)>;

// Runs the handlers of Form1 on fake controls that log each operation as a line of text, then
// compares the log, LightState and the controls with what is expected. One table of scenarios
// serves two passes, one in which everything succeeds and one in which each operation fails in
// turn. The later tests follow the durations: when a box is read, what a refused text leaves
// behind, and how the report words it. A test first arranges a phase and a running or stopped
// timer, and only then calls the handler.
const Lines ShowGreenOps{"Picture2.BackColor=0x000000", "Picture3.BackColor=0x000000",
                         "Picture1.BackColor=0x00FF00"};
// The two other lamps go dark before the lamp of the phase lights, so at no step are two lit. The
// colours keep red in the lowest byte: the red lamp is 0x0000FF, and yellow, red with green, is
// 0x00FFFF.
const Lines ShowYellowOps{"Picture1.BackColor=0x000000", "Picture3.BackColor=0x000000",
                          "Picture2.BackColor=0x00FFFF"};
const Lines ShowRedOps{"Picture1.BackColor=0x000000", "Picture2.BackColor=0x000000",
                       "Picture3.BackColor=0x0000FF"};
// The order counts, boxes before lamps, because logs are compared line by line and the failure
// pass expects an exact beginning of the list.
const Lines LockOps{"Text1.Enabled=false",    "Text2.Enabled=false",    "Text3.Enabled=false",
                    "Picture1.Enabled=false", "Picture2.Enabled=false", "Picture3.Enabled=false"};
const Lines UnlockOps{"Text1.Enabled=true",    "Text2.Enabled=true",    "Text3.Enabled=true",
                      "Picture1.Enabled=true", "Picture2.Enabled=true", "Picture3.Enabled=true"};

// The three lamps' colours (Picture1, Picture2, Picture3) in each LightState;
// before any phase the green lamp shows as the window opened it.
const std::vector<std::vector<runtime::Colour>> LampsInState{
    {0x00FF00, 0x000000, 0x000000},
    {0x00FF00, 0x000000, 0x000000},
    {0x000000, 0x00FFFF, 0x000000},
    {0x000000, 0x000000, 0x0000FF},
};

// Strings the parts together in the order given, so that a scenario reads as the sequence of steps
// the handler takes.
Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct Scenario {
    std::string name;
    std::int16_t initialState;
    bool running;
    // The table puts pointers to member functions here; std::function calls them on the Form1 it
    // is passed.
    Action action;
    // Reads are listed as well as writes: "Timer1.Enabled" is a read and "Timer1.Enabled=true" a
    // write, so a needless extra read fails the test too.
    Lines expectedOps;
    // Also the index into LampsInState, so it must be from 0 to 3.
    std::int16_t expectedState;
    // How many operations must succeed before LightState takes its new
    // value (the last colour write); 0: it never changes.
    std::size_t stateSetAfter;
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

const std::vector<Scenario>& scenarios() {
    using signal::Form1;
    // The last number of a row counts the operations up to and including the third colour write.
    // ShowGreen and a tick begin with the colours, which gives 3; a start first reads and sets
    // Timer1.Enabled, which gives 2 + 3 = 5. A stop writes no colour and has 0, as has any row
    // that begins before a phase was shown and shows none.
    static const std::vector<Scenario> all{
        // ShowGreen, ShowYellow and ShowRed from every state, including their own.
        {"ShowGreen from none", 0, false, &Form1::ShowGreen, ShowGreenOps, 1, 3},
        {"ShowGreen from green", 1, false, &Form1::ShowGreen, ShowGreenOps, 1, 3},
        {"ShowYellow from none", 0, false, &Form1::ShowYellow, ShowYellowOps, 2, 3},
        {"ShowYellow from red", 3, false, &Form1::ShowYellow, ShowYellowOps, 2, 3},
        {"ShowRed from green", 1, false, &Form1::ShowRed, ShowRedOps, 3, 3},
        {"ShowRed from red", 3, false, &Form1::ShowRed, ShowRedOps, 3, 3},
        // A lamp's focus lights that lamp.
        {"Picture1 focus", 3, false, &Form1::Picture1_GotFocus, ShowGreenOps, 1, 3},
        {"Picture2 focus", 1, false, &Form1::Picture2_GotFocus, ShowYellowOps, 2, 3},
        {"Picture3 focus while green", 1, false, &Form1::Picture3_GotFocus, ShowRedOps, 3, 3},
        // A tick moves on and arms the timer from the new phase's box.
        {"tick from green", 1, true, &Form1::Timer1_Timer,
         join({ShowYellowOps, {"Text2.Text", "Timer1.Interval=500"}}), 2, 3},
        {"tick from yellow", 2, true, &Form1::Timer1_Timer,
         join({ShowRedOps, {"Text3.Text", "Timer1.Interval=1500"}}), 3, 3},
        {"tick from red", 3, true, &Form1::Timer1_Timer,
         join({ShowGreenOps, {"Text1.Text", "Timer1.Interval=3000"}}), 1, 3},
        {"tick before any phase", 0, true, &Form1::Timer1_Timer, {}, 0, 0},
        // Start: enable, re-show the current phase with its own period, lock.
        {"start on green", 1, false, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=true"},
               ShowGreenOps,
               {"Text1.Text", "Timer1.Interval=3000"},
               LockOps,
               {"Command1.Caption=Stop Timer"}}),
         1, 5},
        {"start on yellow", 2, false, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=true"},
               ShowYellowOps,
               {"Text2.Text", "Timer1.Interval=500"},
               LockOps,
               {"Command1.Caption=Stop Timer"}}),
         2, 5},
        {"start on red", 3, false, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=true"},
               ShowRedOps,
               {"Text3.Text", "Timer1.Interval=1500"},
               LockOps,
               {"Command1.Caption=Stop Timer"}}),
         3, 5},
        {"start before any phase", 0, false, &Form1::Command1_Click,
         join(
             {{"Timer1.Enabled", "Timer1.Enabled=true"}, LockOps, {"Command1.Caption=Stop Timer"}}),
         0, 0},
        // Stop: disable, unlock, caption, then focus the lit lamp.
        {"stop on green", 1, true, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=false"},
               UnlockOps,
               {"Command1.Caption=Start Timer", "Picture1.SetFocus"}}),
         1, 0},
        {"stop on yellow", 2, true, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=false"},
               UnlockOps,
               {"Command1.Caption=Start Timer", "Picture2.SetFocus"}}),
         2, 0},
        {"stop on red", 3, true, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=false"},
               UnlockOps,
               {"Command1.Caption=Start Timer", "Picture3.SetFocus"}}),
         3, 0},
        {"stop before any phase", 0, true, &Form1::Command1_Click,
         join({{"Timer1.Enabled", "Timer1.Enabled=false"},
               UnlockOps,
               {"Command1.Caption=Start Timer"}}),
         0, 0},
    };
    return all;
}

class Handlers : public ::testing::TestWithParam<Scenario> {};

TEST_P(Handlers, PerformExactlyTheseOperations) {
    const Scenario& s = GetParam();
    FakeForm f;
    // Nothing done while arranging may remain in the log, since the comparison below takes the log
    // as a whole.
    f.arrange(s.initialState, s.running);
    s.action(f.form);
    // Compares order and number as well as content. The tick from green must log five lines: three
    // colours, the read of Text2.Text and the new interval of 500.
    EXPECT_EQ(f.log.lines, s.expectedOps);
    EXPECT_EQ(f.form.LightState(), s.expectedState);

    // Whatever ran, the lamp of the current phase is the only one lit, and
    // it shows its own colour.
    const std::vector<runtime::Colour> lamps{f.picture1.colour, f.picture2.colour,
                                             f.picture3.colour};
    // State 2, for example, demands black, 0x00FFFF, black. A state outside the table makes at()
    // throw, which fails the test rather than reading past the end.
    EXPECT_EQ(lamps, LampsInState.at(std::size_t(s.expectedState)));
}

// Each operation in turn fails: the handler stops right there, the steps
// before it keep their effect, and LightState moves only once all three
// colours of a ShowGreen, ShowYellow or ShowRed were written.
TEST_P(Handlers, StopAtAFailingOperationKeepingEarlierEffects) {
    const Scenario& s = GetParam();
    // Counts from 1, as failAt does. A scenario that expects no operations, such as the tick
    // before any phase, passes here without a round.
    for (std::size_t failing = 1; failing <= s.expectedOps.size(); ++failing) {
        SCOPED_TRACE("operation " + std::to_string(failing) +
                     " fails: " + s.expectedOps[failing - 1]);
        // A fresh form for every round, so that no effect of the previous failure is carried over.
        FakeForm f;
        f.arrange(s.initialState, s.running);
        // Set after arranging, so that the count begins with the handler's own first operation.
        f.log.failAt = failing;
        EXPECT_THROW(s.action(f.form), runtime::RuntimeError);
        // The failing operation is itself in the log, as its last line: when the second operation
        // of a start fails, the log holds "Timer1.Enabled" and "Timer1.Enabled=true".
        const Lines done(s.expectedOps.begin(),
                         s.expectedOps.begin() + static_cast<std::ptrdiff_t>(failing));
        EXPECT_EQ(f.log.lines, done);

        // For the tick from green, with 3 in the table, a failure of operation 3 leaves LightState
        // at 1, because the last colour was not written. A failure of operation 4, the read of
        // Text2.Text, finds it already at 2.
        const bool stateSet = s.stateSetAfter != 0 && failing > s.stateSetAfter;
        EXPECT_EQ(f.form.LightState(), stateSet ? s.expectedState : s.initialState);
    }
}

// GoogleTest takes only letters, digits and underscores in a test name, so "stop on red" becomes
// "stop_on_red". Names must still differ after this change, as GoogleTest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Form1, Handlers, ::testing::ValuesIn(scenarios()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(Form1, StartsWithNoPhaseShown) {
    FakeForm f;
    EXPECT_EQ(f.form.LightState(), 0);
    // Building the form must not touch a control; the first operation comes from a handler.
    EXPECT_TRUE(f.log.lines.empty());
}

TEST(Form1, AFullCycleUsesEachPhasesOwnDuration) {
    FakeForm f;
    f.arrange(1, false);
    f.text1.contents = "40";
    f.text2.contents = "20";
    f.text3.contents = "30";
    f.form.Command1_Click();
    // The first pair is taken right after the start, which shows green again and arms its 40 ms;
    // each tick then adds one pair.
    std::vector<std::pair<int, int>> phases{{f.form.LightState(), f.timer1.interval}};
    // Six ticks make two full rounds, so the step from red back to green is seen twice.
    for (int tick = 0; tick < 6; ++tick) {
        f.form.Timer1_Timer();
        phases.emplace_back(f.form.LightState(), f.timer1.interval);
    }
    const std::vector<std::pair<int, int>> expected{{1, 40}, {2, 20}, {3, 30}, {1, 40},
                                                    {2, 20}, {3, 30}, {1, 40}};
    EXPECT_EQ(phases, expected);
}

// A duration edited while stopped counts at the next start for the current
// phase, otherwise when its phase comes round.
TEST(Form1, EditedDurationsTakeEffectWhenTheirPhaseBegins) {
    FakeForm f;
    f.arrange(2, false);
    f.text2.contents = "700";
    f.text3.contents = "900";
    f.form.Command1_Click();
    // The start shows yellow again, the phase it was stopped in, and so reads Text2; the 900 in
    // Text3 has no effect until the tick to red.
    EXPECT_EQ(f.timer1.interval, 700);
    f.form.Timer1_Timer();
    EXPECT_EQ(f.timer1.interval, 900);
}

// A box that tells its revision is read once per change of its text; one
// that cannot tell is read at every phase. A refused value read earlier is
// still reported with the box's text.
TEST(Form1, ABoxIsReadAgainOnlyWhenItsTextChanged) {
    // Counts the log lines a read of the yellow box leaves, and so the reads themselves.
    const auto reads = [](const OperationLog& log) {
        return std::count(log.lines.begin(), log.lines.end(), "Text2.Text");
    };
    FakeForm f;
    // Setting a count makes the fake box tell its revision; the form named untold further down
    // leaves it unset and stands for a box that cannot tell.
    f.text2.revisionCount = 1;
    f.arrange(1, true);
    for (int round = 0; round < 3; ++round)
        for (int tick = 0; tick < 3; ++tick)
            f.form.Timer1_Timer();
    // Nine ticks from green enter yellow at the first, fourth and seventh, yet the unchanged
    // revision allows only one read.
    EXPECT_EQ(reads(f.log), 1);
    EXPECT_EQ(f.timer1.interval, 3000); // back at green

    f.text2.contents = "-5";
    // The revision has to change along with the text: with the old number the value read before
    // would go on being used.
    f.text2.revisionCount = 2;
    // The first attempt meets a new revision and reads the box. The second finds the same revision
    // and must fail in the same way, still quoting "-5".
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Back to green, so that the next tick enters yellow and needs the duration of Text2
        // again.
        f.arrange(1, true);
        try {
            f.form.Timer1_Timer();
            ADD_FAILURE() << "no run-time error";
        } catch (const signal::HandlerFailure& error) {
            // "-5" is a proper number, so the conversion succeeds; it is refused as a timer
            // interval, hence this kind and not TypeMismatch.
            EXPECT_EQ(error.kind(), runtime::ErrorKind::InvalidPropertyValue);
            EXPECT_EQ(error.typed(), "-5");
        }
    }

    f.text2.contents = "250";
    // A new revision after a refusal must replace the refused value, or the corrected box would go
    // on failing.
    f.text2.revisionCount = 3;
    f.arrange(1, true);
    f.form.Timer1_Timer();
    EXPECT_EQ(f.timer1.interval, 250);

    FakeForm untold;
    untold.arrange(1, true);
    for (int tick = 0; tick < 6; ++tick)
        untold.form.Timer1_Timer();
    // Six ticks enter yellow at the first and the fourth, with one read each time.
    EXPECT_EQ(reads(untold.log), 2);
}

struct BadDuration {
    std::string text;
    runtime::ErrorKind code;
};

void PrintTo(const BadDuration& b, std::ostream* os) {
    *os << '"' << b.text << '"';
}

class BadDurations : public ::testing::TestWithParam<BadDuration> {};

// The new phase is already lit and LightState moved, but the period stays.
TEST_P(BadDurations, TickShowsTheNextPhaseThenFailsNamingTheBox) {
    FakeForm f;
    f.arrange(2, true);
    // A known period, so that the check after the failure can tell an interval left alone from one
    // that was overwritten.
    f.timer1.interval = 500;
    f.text3.contents = GetParam().text;
    try {
        f.form.Timer1_Timer();
        ADD_FAILURE() << "no run-time error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.kind(), GetParam().code);
        // Boxes are numbered from 0, so 2 is Text3, the box of the red phase that the tick from
        // yellow enters.
        EXPECT_EQ(signal::failureOf(error).box(), signal::BoxIndex{2});
    }
    EXPECT_EQ(f.form.LightState(), 3);
    EXPECT_EQ(f.picture3.colour, 0x0000FFu);
    EXPECT_EQ(f.timer1.interval, 500);
    // The refused text stays in the box, where the user can correct it.
    EXPECT_EQ(f.text3.contents, GetParam().text);
}

// A failed start is left half done; stopping after the error puts the
// signal back in the stopped state with the lamp as it was left.
TEST_P(BadDurations, FailedStartIsStoppedAfterTheError) {
    FakeForm f;
    f.arrange(1, false);
    f.text1.contents = GetParam().text;
    EXPECT_THROW(f.form.Command1_Click(), runtime::RuntimeError);
    // The start got as far as the duration: the timer was enabled first, while locking the
    // controls and changing the caption come after the interval and were not reached.
    EXPECT_TRUE(f.timer1.isEnabled);
    EXPECT_EQ(f.command1.caption, "Start Timer");
    EXPECT_TRUE(f.text1.enabled && f.picture1.enabled);

    // Called although the caption still says "Start Timer": the timer is on at this point and has
    // to be switched off.
    f.form.StopAfterError();
    EXPECT_FALSE(f.timer1.isEnabled);
    EXPECT_EQ(f.command1.caption, "Start Timer");
    EXPECT_TRUE(f.text1.enabled && f.text2.enabled && f.text3.enabled);
    EXPECT_TRUE(f.picture1.enabled && f.picture2.enabled && f.picture3.enabled);
    EXPECT_EQ(f.form.LightState(), 1);
    EXPECT_EQ(f.picture1.colour, 0x00FF00u);
    // No interval was ever set on this form, and the refused duration must not have left one.
    EXPECT_EQ(f.timer1.interval, 0);

    // The next press starts again rather than stopping.
    f.text1.contents = "250";
    // A press decides between start and stop by reading Timer1.Enabled. Had StopAfterError left
    // the timer on, this press would stop the signal and the interval would not become 250.
    f.form.Command1_Click();
    EXPECT_TRUE(f.timer1.isEnabled);
    EXPECT_EQ(f.timer1.interval, 250);
    EXPECT_EQ(f.command1.caption, "Stop Timer");
}

// The first three texts fail in the conversion, the last only when its value is given to the
// timer. Both tests above run for each row.
INSTANTIATE_TEST_SUITE_P(Form1, BadDurations,
                         ::testing::Values(BadDuration{"", runtime::ErrorKind::TypeMismatch},
                                           BadDuration{"abc", runtime::ErrorKind::TypeMismatch},
                                           BadDuration{"99999999999", runtime::ErrorKind::Overflow},
                                           BadDuration{"-5",
                                                       runtime::ErrorKind::InvalidPropertyValue}));

// The whole report of a refused duration, as the user reads it.
struct Refusal {
    // Becomes part of the test's name as it stands, so it may hold only letters, digits and
    // underscores and must be unique.
    std::string name;
    bool start;       // refused by a press of "Start Timer" on green; else by a tick to red
    std::string text; // in the box
    std::string report;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

// Said when a running signal was halted, hence "to go on"; a start that failed has never run and
// says "again" instead.
const std::string AfterTick = "\n\nThe signal has been stopped. Correct the red duration and press "
                              "\u201CStart\u00A0Timer\u201D to go on.";
const std::string AfterStart =
    "\n\nThe signal has not started. Correct the green duration and press "
    "\u201CStart\u00A0Timer\u201D again.";

// The wording depends on the refused character. A plain one is quoted, one from outside ASCII is
// quoted with its code point, and a blank, a tab or a joining mark is given by code point alone.
// The quoted text is cut at 40 bytes: of fifty 7s and an x, forty 7s are shown, and the x is found
// by its place, 51, counted from 1. A rounded value is mentioned only where it differs from what
// was typed: "-0.6" gives -1 ms, while "-40" is simply below zero.
const std::vector<Refusal> Refusals{
    {"letter", false, "12x",
     "The red duration box holds \u201C12x\u201D, which is not a number of milliseconds: after "
     "\u201C12\u201D comes \u201Cx\u201D, which is not a digit 0\u00A0to\u00A09." +
         AfterTick},
    {"empty", false, "",
     "The red duration box is empty; it needs a number of milliseconds from 0 to 2147483647." +
         AfterTick},
    {"blanks", false, "   ",
     "The red duration box holds only blanks; it needs a number of milliseconds from 0 to "
     "2147483647." +
         AfterTick},
    {"punctuation", false, "1,5",
     "The red duration box holds \u201C1,5\u201D, which is not a number of milliseconds: after "
     "\u201C1\u201D comes \u201C,\u201D, which is not a digit 0\u00A0to\u00A09." +
         AfterTick},
    {"no_break_space", false, "250\u00A0",
     "The red duration box holds \u201C250\u00A0\u201D, which is not a number of milliseconds: "
     "after \u201C250\u201D comes U+00A0 (a no-break space), which is not a digit "
     "0\u00A0to\u00A09." +
         AfterTick},
    {"tab_inside", false, "1\t5",
     "The red duration box holds \u201C1\t5\u201D, which is not a number of milliseconds: after "
     "\u201C1\u201D comes U+0009 (a tab), which is not a digit 0\u00A0to\u00A09." +
         AfterTick},
    {"other_script", false, "\u0661\u0665\u0660\u0660",
     "The red duration box holds \u201C\u0661\u0665\u0660\u0660\u201D, which is not a number of "
     "milliseconds: its first character, \u201C\u0661\u201D\u00A0(U+0661), is not a digit "
     "0\u00A0to\u00A09." +
         AfterTick},
    {"fullwidth_digit", false, "1\uFF13",
     "The red duration box holds \u201C1\uFF13\u201D, which is not a number of milliseconds: "
     "after \u201C1\u201D comes \u201C\uFF13\u201D\u00A0(U+FF13), which is not a digit "
     "0\u00A0to\u00A09." +
         AfterTick},
    {"joining_mark", false, "5\u0301",
     "The red duration box holds \u201C5\u0301\u201D, which is not a number of milliseconds: "
     "after \u201C5\u201D comes U+0301, which is not a digit 0\u00A0to\u00A09." +
         AfterTick},
    {"sign_alone", false, "+",
     "The red duration box holds \u201C+\u201D, which is not a number of milliseconds: it has no "
     "digits 0\u00A0to\u00A09." +
         AfterTick},
    {"long", false, std::string(50, '7') + "x",
     "The red duration box holds \u201C" + std::string(40, '7') +
         "\u2026\u201D, which is not a number of milliseconds: character 51, \u201Cx\u201D, "
         "is not a digit 0\u00A0to\u00A09." +
         AfterTick},
    // What the box holds is quoted as it stands, never read as a placeholder.
    {"braces", false, "{phase}",
     "The red duration box holds \u201C{phase}\u201D, which is not a number of milliseconds: its "
     "first character, \u201C{\u201D, is not a digit 0\u00A0to\u00A09." +
         AfterTick},
    {"too_large", false, "3000000000",
     "The red duration box holds \u201C3000000000\u201D, which is too large: a duration can be at "
     "most 2147483647 ms." +
         AfterTick},
    {"rounds_past_the_limit", false, "2147483647.5",
     "The red duration box holds \u201C2147483647.5\u201D, which rounds to 2147483648 and is too "
     "large: a duration can be at most 2147483647 ms." +
         AfterTick},
    {"rounds_below_the_limit", false, " -2147483648.6",
     "The red duration box holds \u201C -2147483648.6\u201D, which rounds to -2147483649 and is "
     "out of range below zero: a duration can be from 0 to 2147483647 ms." +
         AfterTick},
    {"far_below_zero", false, "-2147483649",
     "The red duration box holds \u201C-2147483649\u201D, which is out of range below zero: a "
     "duration can be from 0 to 2147483647 ms." +
         AfterTick},
    {"negative", false, "-40",
     "The red duration box holds \u201C-40\u201D, which is below zero; it needs a number of "
     "milliseconds from 0 to 2147483647." +
         AfterTick},
    {"rounds_negative", false, "-0.6",
     "The red duration box holds \u201C-0.6\u201D, which gives -1 ms, below zero; it needs a "
     "number of milliseconds from 0 to 2147483647." +
         AfterTick},
    {"start_letter", true, "fast",
     "The green duration box holds \u201Cfast\u201D, which is not a number of milliseconds: its "
     "first character, \u201Cf\u201D, is not a digit 0\u00A0to\u00A09." +
         AfterStart},
    {"start_rounds_negative", true, " -0.6",
     "The green duration box holds \u201C -0.6\u201D, which gives -1 ms, below zero; it needs a "
     "number of milliseconds from 0 to 2147483647." +
         AfterStart},
};

class Reports : public ::testing::TestWithParam<Refusal> {};

TEST_P(Reports, SayWhatWasRefusedWhereAndWhatBecameOfTheSignal) {
    const Refusal& r = GetParam();
    FakeForm f;
    // A start row begins stopped on green. A tick row begins running on yellow, so that the tick
    // enters red and reads the red box.
    f.arrange(r.start ? 1 : 2, !r.start);
    // Both boxes get the text, but the handler reads only the one of the phase it shows; the
    // colour named in the report proves which one was taken.
    f.text1.contents = r.text;
    f.text3.contents = r.text;
    try {
        (f.form.*(r.start ? &signal::Form1::Command1_Click : &signal::Form1::Timer1_Timer))();
        ADD_FAILURE() << "no run-time error";
    } catch (const runtime::RuntimeError& error) {
        // The signal is stopped before the report is made, so the report has to rest on what the
        // error carries and on the outcome passed in.
        f.form.StopAfterError();
        EXPECT_EQ(signal::reportOf(error,
                                   r.start ? signal::Outcome::NotStarted : signal::Outcome::Stopped)
                      .text,
                  r.report);
    }
}

INSTANTIATE_TEST_SUITE_P(ErrorMessage, Reports, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return info.param.name; });

// A control that fails names itself; a start it ends never ran.
TEST(ErrorMessage, AFailedControlIsNamedAndAFailedStartSaysItNeverRan) {
    FakeForm f;
    f.arrange(1, false);
    // Operation 1 is the read of Timer1.Enabled, so the write after it is the one that fails.
    f.log.failAt = 2; // Timer1.Enabled=true
    try {
        f.form.Command1_Click();
        ADD_FAILURE() << "no run-time error";
    } catch (const runtime::RuntimeError& error) {
        // No box is to blame here, so the report ends after the outcome and does not ask for a
        // duration to be corrected.
        EXPECT_EQ(signal::reportOf(error, signal::Outcome::NotStarted).text,
                  "A control did not respond: Control operation failed "
                  "(Timer1.Enabled=true).\n\nThe signal has not started.");
    }
}

// The cut after 40 bytes lands inside a three-byte character: "12" and
// twelve DEVANAGARI DIGIT ONEs fill 38 bytes, the thirteenth would end at 41.
TEST(ErrorMessage, ShowsOnlyTheBeginningOfAHugeTextAndKeepsUtf8Whole) {
    std::string huge = "12";
    for (int i = 0; i < 100000; ++i)
        huge += "\u0967";
    // Made by hand without running a form. The long text is given twice, as the value of the
    // run-time error and as the text typed in the box.
    const signal::HandlerFailure error(
        runtime::RuntimeError(runtime::ErrorKind::TypeMismatch, {}, {}, huge), signal::BoxIndex{0},
        huge);
    const std::string message = signal::reportOf(error, signal::Outcome::Stopped).text;
    // The text alone is 2 + 3 x 100000 = 300002 bytes, so this limit holds only if the report
    // quotes no more than its beginning.
    EXPECT_LT(message.size(), 400u);
    // Twelve whole digits must be followed directly by the ellipsis and the closing quote; a piece
    // of the thirteenth character would stand between them and break the match.
    EXPECT_NE(message.find("\u201C12\u0967\u0967\u0967\u0967\u0967\u0967\u0967\u0967\u0967\u0967"
                           "\u0967\u0967\u2026\u201D"),
              std::string::npos)
        << message;
}

} // namespace
} // namespace ostavrin::testing
