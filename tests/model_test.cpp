// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Seeded random sequences of user actions and timer ticks on the real window,
// compared after every step with a separate model of what the window must
// show. The model follows the signal's tables, not the program's code.
//
// OSTAVRIN_MODEL_STEPS sets the number of steps (20000 by default);
// OSTAVRIN_MODEL_SEED the first seed.

#include "fuzz/reference_conversion.h"
#include "window_fixture.h"

#include <QAbstractButton>

#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace ostavrin::testing {
namespace {

// ---- The model ----------------------------------------------------------

constexpr std::array<const char*, 8> FocusOrder{"Picture1", "Picture2", "Picture3", "Picture4",
                                                "Text1",    "Text2",    "Text3",    "Command1"};
// The three arrays run in step: entry i is the lamp, box and colour of phase i + 1, so phase 2 is
// Picture2, Text2 and yellow. Reordering one alone would pair a lamp with another phase's text or
// colour.
constexpr std::array<const char*, 3> Lamps{"Picture1", "Picture2", "Picture3"};
constexpr std::array<const char*, 3> Boxes{"Text1", "Text2", "Text3"};
constexpr std::array<QRgb, 3> LitColours{GreenRgb, YellowRgb, RedRgb};

// Plain values with no link to the window: perform changes both sides and differences compares
// them. lightState stays within 1 to 3, since it is set only from a lamp's phase or by tick's
// wrap-around. A fresh Model{} must describe a newly opened window, as each sequence begins by
// comparing the two.
struct Model {
    int lightState = 1; // the first focus lit green
    bool running = false;
    int interval = 0;
    bool locked = false;
    std::string caption = "Start Timer";
    std::string focus = "Picture1";
    std::array<QString, 3> texts{"3000", "500", "1500"};
    bool reportOpen = false;
    std::string reportBox;
    std::string reportEnd; // what the report says became of the signal

    bool canFocus(const std::string& name) const {
        if (name == "Picture4")
            return false;
        if (name == "Command1")
            return true;
        return !locked;
    }

    static int phaseOfLamp(const std::string& name) {
        for (int i = 0; i < 3; ++i)
            if (name == Lamps[i])
                return i + 1;
        return 0;
    }

    // Gaining the focus lights a lamp, whereas moving to a box or the button leaves lightState
    // alone. A control that already has the focus gains nothing, so nothing changes.
    void focusOn(const std::string& name) {
        if (name == focus)
            return;
        focus = name;
        if (const int phase = phaseOfLamp(name))
            lightState = phase;
    }

    // Leaves lightState and interval untouched: after a failed tick the lamp of the failing phase
    // stays lit and the earlier period stands. The focus stays too, until the report is dismissed.
    // The box number counts from 1, as phases do.
    void fail(int box, bool duringStart) {
        reportEnd = duringStart ? "The signal has not started." : "The signal has been stopped.";
        running = false;
        locked = false;
        caption = "Start Timer";
        reportOpen = true;
        reportBox = Boxes[box - 1];
    }

    // Arms the period from the phase's box; false on a run-time error.
    bool arm(int phase, bool duringStart) {
        const auto result = reference::convert(texts[phase - 1].toStdString());
        // The alternative is tested first because std::get would throw on an error result. Zero
        // passes: the signal then runs, but no tick is due.
        if (!std::holds_alternative<std::int32_t>(result) || std::get<std::int32_t>(result) < 0) {
            fail(phase, duringStart);
            return false;
        }
        interval = std::get<std::int32_t>(result);
        return true;
    }

    void pressButton() {
        focusOn("Command1");
        if (running) {
            running = false;
            locked = false;
            caption = "Start Timer";
            // Focusing the lit lamp keeps lightState as it is: stopping in phase 2 focuses
            // Picture2, which lights 2 again.
            if (lightState >= 1 && lightState <= 3)
                focusOn(Lamps[lightState - 1]);
            return;
        }
        // Set before arming because a failure must have the last word: fail puts running back to
        // false, and the early return then leaves the boxes unlocked and the caption at "Start
        // Timer".
        running = true;
        if (lightState >= 1 && lightState <= 3 && !arm(lightState, true))
            return;
        locked = true;
        caption = "Stop Timer";
    }

    void tick() {
        // 1 leads to 2, 2 to 3, and 3 % 3 + 1 back to 1. The light changes before the box is read,
        // so a text in Text3 that fails stops the signal with Picture3 lit. The result of arm
        // needs no look here, as fail has done the rest.
        const int next = lightState % 3 + 1;
        lightState = next;
        arm(next, false);
    }

    void tab(bool forward) {
        const auto at = std::find(FocusOrder.begin(), FocusOrder.end(), focus) - FocusOrder.begin();
        for (std::size_t step = 1; step <= FocusOrder.size(); ++step) {
            const std::size_t n = FocusOrder.size();
            // Going back adds n before subtracting, so the unsigned index cannot fall below zero:
            // from Picture1, (0 + 8 - 1) % 8 is 7, Command1. Forward from Picture3, step 1 meets
            // the housing, which is skipped, and step 2 gives Text1. Step 8 comes back to the
            // start, so while the rest is locked the focus stays on Command1.
            const std::size_t i = forward ? (at + step) % n : (at + n - step % n) % n;
            if (canFocus(FocusOrder[i])) {
                focusOn(FocusOrder[i]);
                return;
            }
        }
    }
};

// ---- Actions ------------------------------------------------------------

const std::vector<QString> TextPool{
    "40",  "3000",         "7",    "0",   "-5",           "99999999999", "2147483647", "",
    "   ", " 12 ",         "2.5",  "3.5", "abc",          "1e3",         "+12",        "-0",
    "1,5", "\u0663\u0664", "0x10", "12a", "\uFF15\uFF10",
};

enum class Kind {
    ClickLamp,
    ClickHousing,
    ClickBox,
    ClickButton,
    Tab,
    BackTab,
    Enter,
    Type,
    Tick,
    Dismiss
};

struct Action {
    Kind kind;
    int index = 0;  // lamp or box, 0..2
    QString text{}; // for Type

    std::string describe() const {
        switch (kind) {
        case Kind::ClickLamp:
            return std::string("click ") + Lamps[index];
        case Kind::ClickHousing:
            return "click housing";
        case Kind::ClickBox:
            return std::string("click ") + Boxes[index];
        case Kind::ClickButton:
            return "click Command1";
        case Kind::Tab:
            return "Tab";
        case Kind::BackTab:
            return "Shift+Tab";
        case Kind::Enter:
            return "Enter";
        case Kind::Type:
            return std::string("type \"") + text.toStdString() + "\" into " + Boxes[index];
        case Kind::Tick:
            return "timer tick";
        case Kind::Dismiss:
            return "dismiss report";
        }
        return "?";
    }
};

class ModelTest : public WindowTest {
  protected:
    // Runs again for each sequence's new window, so manual ticks must be switched on here and not
    // once for the whole test.
    void SetUp() override {
        WindowTest::SetUp();
        timer1().setManualTicks(true);
    }

    // Looks only at the model and the random numbers, not at the window, so a wrong window cannot
    // change which action comes next. An open report leaves one choice, to dismiss it.
    Action choose(std::mt19937& random) const {
        if (model.reportOpen)
            return {Kind::Dismiss};
        std::uniform_int_distribution<int> pick(0, 99);
        std::uniform_int_distribution<int> three(0, 2);
        const int roll = pick(random);
        const bool tickDue = model.running && model.interval > 0;
        // Rolls from 0 to 99 make the bounds percentages: 12 for a lamp, 3 for the housing, 7 for
        // a box, 14 for the button, 10 and 4 for Tab and Shift+Tab, 2 for Enter, 14 for typing and
        // 34 for a tick. With no tick due its share goes to typing, 48 in all.
        if (roll < 12)
            return {Kind::ClickLamp, three(random)};
        if (roll < 15)
            return {Kind::ClickHousing};
        if (roll < 22)
            return {Kind::ClickBox, three(random)};
        if (roll < 36)
            return {Kind::ClickButton};
        if (roll < 46)
            return {Kind::Tab};
        if (roll < 50)
            return {Kind::BackTab};
        if (roll < 52)
            return {Kind::Enter};
        if (roll < 66 || !tickDue) {
            std::uniform_int_distribution<std::size_t> text(0, TextPool.size() - 1);
            // The braces fix the order of evaluation, box first and then text, so a seed gives the
            // same action again.
            return {Kind::Type, three(random), TextPool[text(random)]};
        }
        return {Kind::Tick};
    }

    // Performs the action on the window as a user (or the clock) would, and
    // on the model.
    void perform(const Action& a) {
        switch (a.kind) {
        case Kind::ClickLamp:
            click(Lamps[a.index]);
            if (model.canFocus(Lamps[a.index]))
                model.focusOn(Lamps[a.index]);
            break;
        case Kind::ClickHousing:
            click("Picture4", QPoint(3, 3));
            break;
        case Kind::ClickBox:
            click(Boxes[a.index]);
            if (model.canFocus(Boxes[a.index]))
                model.focusOn(Boxes[a.index]);
            break;
        case Kind::ClickButton:
            click("Command1");
            model.pressButton();
            break;
        case Kind::Tab:
        case Kind::BackTab:
            key(a.kind == Kind::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
            model.tab(a.kind == Kind::Tab);
            break;
        case Kind::Enter:
            key(Qt::Key_Return); // presses the button if it has the focus
            // Stopping by Enter moves the focus to the lit lamp, so a second Enter straight after
            // presses nothing.
            if (model.focus == "Command1")
                model.pressButton();
            break;
        case Kind::Type:
            // The model keeps the text letter for letter, spaces too, and does not convert it
            // here: a text that is no valid period causes no error until its phase is armed.
            if (model.canFocus(Boxes[a.index])) {
                type(Boxes[a.index], a.text);
                model.focusOn(Boxes[a.index]);
                model.texts[a.index] = a.text;
            } else {
                click(Boxes[a.index]); // locked: the click does nothing
            }
            break;
        case Kind::Tick:
            timer1().deliverTick();
            model.tick();
            break;
        case Kind::Dismiss:
            if (QMessageBox* box = report())
                dismissReport(box);
            model.reportOpen = false;
            model.focusOn(model.reportBox);
            break;
        }
        QApplication::processEvents(); // a report is shown after its handler
    }

    // Every difference between the window and the model, in words.
    std::string differences(bool lookAtPixels) const {
        std::ostringstream out;
        const auto differ = [&](const char* what, const auto& got, const auto& want) {
            // Mismatches are gathered, so one step can list several. Flags print as 0 or 1 and
            // colours as decimal numbers, since QRgb is an unsigned integer.
            if (!(got == want))
                out << "  " << what << ": window " << got << ", model " << want << "\n";
        };
        differ("LightState", int(window->form().LightState()), model.lightState);
        for (int i = 0; i < 3; ++i) {
            const auto* lamp = control<qt::LampWidget>(Lamps[i]);
            const QRgb want = model.lightState == i + 1 ? LitColours[i] : BlackRgb;
            differ(Lamps[i], lamp->backColor().rgb(), want);
            if (lookAtPixels)
                differ("rendered lamp", renderedColour(Lamps[i]), want);
            differ("lamp enabled", lamp->isEnabled(), !model.locked);
            const auto* box = control<QLineEdit>(Boxes[i]);
            differ(Boxes[i], box->text().toStdString(), model.texts[i].toStdString());
            differ("box enabled", box->isEnabled(), !model.locked);
        }
        differ("housing enabled", control("Picture4")->isEnabled(), false);
        differ("caption", caption().toStdString(), model.caption);
        differ("timer enabled", timer1().enabled(), model.running);
        differ("interval", timer1().interval(), model.interval);
        differ("report shown", report() != nullptr, model.reportOpen);
        // A missing report was noted just above and the comparison goes on, so the pointer is
        // tested before its text is read.
        if (model.reportOpen && report() != nullptr)
            differ("report's end",
                   report()->text().contains(QString::fromStdString(model.reportEnd)), true);
        // While a report is open the model's focus is still the control from before it, so the two
        // are compared only once it is dismissed.
        if (!model.reportOpen)
            differ("focus", focusName().toStdString(), model.focus);
        return out.str();
    }

    Model model;
};

int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}

TEST_F(ModelTest, RandomSequencesKeepTheWindowAsTheModelSays) {
    const int totalSteps = environmentNumber("OSTAVRIN_MODEL_STEPS", 20000);
    const int firstSeed = environmentNumber("OSTAVRIN_MODEL_SEED", 1);
    constexpr int StepsPerSequence = 400;
    int done = 0;
    std::map<Kind, int> counts;
    int reports = 0;
    // With the defaults, 20000 steps in sequences of 400 make 50 windows, seeds 1 to 50. The last
    // sequence is cut short when the total is no multiple of 400.
    for (int seed = firstSeed; done < totalSteps; ++seed) {
        // Each sequence starts from a newly opened window.
        if (seed != firstSeed) {
            // GoogleTest has set up the first window and will tear down the last, so only the
            // changes between sequences are made by hand. The model must be renewed along with the
            // window.
            TearDown();
            SetUp();
            model = Model{};
        }
        ASSERT_EQ(differences(true), "") << "a new window differs from the model";
        // The standard fixes this generator's numbers but not how the distributions use them, so a
        // seed repeats its sequence only with the same standard library.
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        std::vector<Action> prefix;
        for (int step = 0; step < StepsPerSequence && done < totalSteps; ++step, ++done) {
            prefix.push_back(choose(random));
            ++counts[prefix.back().kind];
            perform(prefix.back());
            // While a report is open Dismiss is the only choice, so each report is counted once,
            // at the step that opened it.
            reports += model.reportOpen && prefix.back().kind != Kind::Dismiss ? 1 : 0;
            // Pixels are read at steps 0, 25, 50 and so on, 16 times in a full sequence; the other
            // values after every step.
            const std::string diff = differences(step % 25 == 0);
            if (!diff.empty()) {
                std::ostringstream steps;
                for (std::size_t i = 0; i < prefix.size(); ++i)
                    steps << "  " << i + 1 << ". " << prefix[i].describe() << "\n";
                // FAIL returns from the test, so the summary below is printed only when every step
                // agreed.
                FAIL() << "seed " << seed << " diverged after step " << prefix.size()
                       << " (the shortest failing prefix; rerun with OSTAVRIN_MODEL_SEED=" << seed
                       << "):\n"
                       << steps.str() << "differences:\n"
                       << diff;
            }
        }
    }
    std::printf("model: %d steps compared, no difference (%d ticks, %d presses, %d texts typed, "
                "%d error reports)\n",
                done, counts[Kind::Tick], counts[Kind::ClickButton], counts[Kind::Type], reports);
}

} // namespace
} // namespace ostavrin::testing
