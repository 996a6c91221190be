// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The input rule through the window session, the same for every front-end:
// a key with its modifiers on the control with the focus, and what the
// front-end is then told to do.

#include "core/input.h"
#include "core/layout.h"
#include "core/session.h"
#include "fake_controls.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace ostavrin::testing {
namespace {

using window::Key;
using window::KeyInput;
using window::KeyMotion;
using Lines = std::vector<std::string>;

constexpr unsigned Alt = window::AltHeld, Ctrl = window::ControlHeld, Shift = window::ShiftHeld,
                   Meta = window::MetaHeld;

std::size_t rowOf(std::string_view name) {
    for (std::size_t row = 0; row < window::LayoutTable.size(); ++row)
        if (window::LayoutTable[row].name == name)
            return row;
    ADD_FAILURE() << "no control " << name;
    return 0;
}

// Logs what the session tells it to do, by the controls' names; a press
// shows as the signal starting or stopping.
class RecordingFrontend final : public window::Frontend {
  public:
    void post(Task task) override { posted.push_back(std::move(task)); }
    void postAfter(std::chrono::milliseconds, Task) override {}
    Clock::time_point now() const override { return {}; }
    void showReport(const window::ReportView& report, Task dismissed) override {
        told.push_back("report " + report.title);
        dismiss = std::move(dismissed);
    }
    void focusAndSelect(signal::BoxIndex box) override {
        told.push_back(std::string("select ") +
                       std::array{"Text1", "Text2", "Text3"}.at(box.value));
    }
    void focus(std::size_t row) override {
        told.push_back("focus " + std::string(window::LayoutTable.at(row).name));
    }
    void showFocusCue(bool shown) override { told.push_back(shown ? "ring" : "no ring"); }
    void setZoom(int percent) override { told.push_back("zoom " + std::to_string(percent)); }
    void closeReport() override { told.push_back("close report"); }
    void paintNow() override {}
    void announce(std::string_view text) override {
        if (text.starts_with("Signal st"))
            told.push_back(std::string(text));
    }
    void showLampState(signal::LampIndex, bool) override {}
    void showStatus(std::string_view) override {}

    void runPosted() {
        while (!posted.empty()) {
            Task task = std::move(posted.front());
            posted.erase(posted.begin());
            task();
        }
    }

    std::vector<Task> posted;
    Lines told;
    Task dismiss;
};

// The window as it opens, green lit by the initial focus, at 100 %.
struct Window {
    FakeForm controls;
    RecordingFrontend frontend;
    window::Session session{frontend,
                            {{&controls.picture1, &controls.picture2, &controls.picture3},
                             {&controls.text1, &controls.text2, &controls.text3},
                             &controls.command1,
                             &controls.timer1}};

    explicit Window(bool zooms = true) {
        if (zooms)
            session.useZoom(100, 300);
        session.gotFocus(window::InitialFocus);
    }

    // A key pressed and let go on the control `on`; whether the window took
    // it each way, and what the front-end was told.
    struct Result {
        bool taken;
        Lines told;
    };
    Result stroke(Key key, unsigned modifiers, std::string_view on, char letter = 0) {
        KeyInput input{key, letter, modifiers, KeyMotion::Down, rowOf(on)};
        const bool down = session.key(input);
        input.motion = KeyMotion::Up;
        const bool up = session.key(input);
        EXPECT_EQ(down, up) << "a key's going up is taken as its going down was";
        Lines told = std::exchange(frontend.told, {});
        std::erase(told, "ring"); // the first key shows it; see FocusRing below
        return {down, told};
    }
};

struct InputFixture : ::testing::Test, Window {};

struct KeyCase {
    const char* name;
    Key key;
    char letter;
    std::vector<unsigned> modifiers; // each gives the same result
    const char* on;                  // the control with the focus
    bool taken;
    Lines told;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyRule : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRule, DoesTheSameWhateverFrontEndSendsIt) {
    const KeyCase& c = GetParam();
    for (const unsigned modifiers : c.modifiers) {
        Window window;
        const Window::Result result = window.stroke(c.key, modifiers, c.on, c.letter);
        EXPECT_EQ(result.taken, c.taken) << "modifiers " << modifiers;
        EXPECT_EQ(result.told, c.told) << "modifiers " << modifiers;
    }
}

// Every modifier and none: an arrow on a lamp ignores them all.
const std::vector<unsigned> AnyModifier{0, Ctrl, Shift, Alt, Meta, Ctrl | Shift, Ctrl | Alt};

INSTANTIATE_TEST_SUITE_P(
    Input, KeyRule,
    ::testing::Values(
        // Arrows on a lamp: Up and Left to the lamp above, Down and Right to
        // the one below, nothing past the ends; modified or not.
        KeyCase{"up on yellow", Key::Up, 0, AnyModifier, "Picture2", true, {"focus Picture3"}},
        KeyCase{"left on yellow", Key::Left, 0, AnyModifier, "Picture2", true, {"focus Picture3"}},
        KeyCase{"down on yellow", Key::Down, 0, AnyModifier, "Picture2", true, {"focus Picture1"}},
        KeyCase{
            "right on yellow", Key::Right, 0, AnyModifier, "Picture2", true, {"focus Picture1"}},
        KeyCase{"up on red", Key::Up, 0, AnyModifier, "Picture3", true, {}},
        KeyCase{"down on green", Key::Down, 0, AnyModifier, "Picture1", true, {}},
        // On the button an arrow does nothing; in a box it moves the caret.
        KeyCase{"up on the button", Key::Up, 0, AnyModifier, "Command1", true, {}},
        KeyCase{"left in a box", Key::Left, 0, AnyModifier, "Text2", false, {}},
        // Space, Enter and keypad Enter press the focused button, plain.
        KeyCase{"space on the button",
                Key::Space,
                0,
                {0},
                "Command1",
                true,
                {"Signal started on green"}},
        KeyCase{"enter on the button",
                Key::Enter,
                0,
                {0},
                "Command1",
                true,
                {"Signal started on green"}},
        KeyCase{"modified enter on the button",
                Key::Enter,
                0,
                {Ctrl, Shift, Alt, Meta},
                "Command1",
                true,
                {}},
        KeyCase{"modified space on the button",
                Key::Space,
                0,
                {Ctrl, Shift, Alt},
                "Command1",
                true,
                {}},
        KeyCase{"enter on a lamp", Key::Enter, 0, {0, Ctrl}, "Picture2", false, {}},
        KeyCase{"space in a box", Key::Space, 0, {0}, "Text1", false, {}},
        // Alt and a letter: the button reached, then pressed; a box reached.
        KeyCase{"alt s in a box",
                Key::Letter,
                'S',
                {Alt},
                "Text2",
                true,
                {"focus Command1", "Signal started on green"}},
        KeyCase{"alt s on a lamp",
                Key::Letter,
                'S',
                {Alt},
                "Picture3",
                true,
                {"focus Command1", "Signal started on green"}},
        KeyCase{"alt y", Key::Letter, 'Y', {Alt}, "Picture1", true, {"select Text2"}},
        KeyCase{"alt r", Key::Letter, 'R', {Alt}, "Command1", true, {"select Text3"}},
        KeyCase{"alt g", Key::Letter, 'G', {Alt}, "Text3", true, {"select Text1"}},
        KeyCase{"s with another modifier",
                Key::Letter,
                'S',
                {0, Ctrl, Shift, Ctrl | Alt, Meta},
                "Picture1",
                false,
                {}},
        KeyCase{"alt and no access key", Key::Letter, 'X', {Alt}, "Picture1", false, {}},
        // Ctrl and Plus, Minus or 0, Shift or not: the zoom, from 100 %.
        KeyCase{"ctrl plus", Key::Plus, 0, {Ctrl, Ctrl | Shift}, "Picture1", true, {"zoom 125"}},
        KeyCase{"ctrl plus in a box", Key::Plus, 0, {Ctrl}, "Text1", true, {"zoom 125"}},
        KeyCase{"ctrl minus at the least", Key::Minus, 0, {Ctrl}, "Command1", true, {}},
        KeyCase{"ctrl 0 at 100", Key::Zero, 0, {Ctrl}, "Picture2", true, {}},
        KeyCase{"plus not with ctrl alone",
                Key::Plus,
                0,
                {0, Shift, Ctrl | Alt, Ctrl | Meta},
                "Text1",
                false,
                {}},
        // Tab, Escape and the rest are the toolkit's while no report is open.
        KeyCase{"tab", Key::Tab, 0, {0, Shift}, "Picture1", false, {}},
        KeyCase{"escape", Key::Escape, 0, {0}, "Command1", false, {}},
        KeyCase{"another key", Key::Other, 0, {0, Ctrl}, "Picture2", false, {}}));

// While a report is open, Escape closes it and Tab stays in it; nothing
// else is the window's.
TEST_F(InputFixture, TheReportTakesEscapeAndTabAlone) {
    controls.text1.contents = "x";
    session.press();
    frontend.runPosted();
    ASSERT_TRUE(session.reportOpen());
    frontend.told.clear();
    EXPECT_EQ(stroke(Key::Escape, 0, "Command1").told, Lines{"close report"});
    EXPECT_TRUE(stroke(Key::Tab, 0, "Command1").taken);
    EXPECT_TRUE(stroke(Key::Tab, Shift, "Command1").taken);
    for (const auto& [key, letter, modifiers] : {std::tuple{Key::Letter, 'S', Alt},
                                                 {Key::Up, 0, 0u},
                                                 {Key::Enter, 0, 0u},
                                                 {Key::Plus, 0, Ctrl}}) {
        const Result result = stroke(key, modifiers, "Command1", letter);
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(result.told, Lines{});
    }
    // Only a press on the report may move the focus.
    EXPECT_FALSE(session.pointerPressed(rowOf("Text1")));
    EXPECT_TRUE(session.pointerPressed(std::nullopt, true));
}

// The keyboard repeats a held key: the button is pressed once however the
// front-end reports the repeats, as repeats or as presses with no release
// between; pressed again only after the key went up.
TEST_F(InputFixture, AHeldKeyPressesOnce) {
    for (const auto& [key, letter, modifiers, on] : {std::tuple{Key::Enter, '\0', 0u, "Command1"},
                                                     {Key::Space, '\0', 0u, "Command1"},
                                                     {Key::Letter, 'S', Alt, "Picture1"}}) {
        for (const KeyMotion again : {KeyMotion::Repeat, KeyMotion::Down}) {
            KeyInput input{key, letter, modifiers, KeyMotion::Down, rowOf(on)};
            session.key(input);
            input.motion = again;
            for (int repeat = 0; repeat < 25; ++repeat)
                EXPECT_TRUE(session.key(input));
            input.motion = KeyMotion::Up;
            session.key(input);
            EXPECT_EQ(std::erase(frontend.told, "Signal started on green"), 1);
            // Pressed again, once: stopped.
            input.motion = KeyMotion::Down;
            session.key(input);
            input.motion = KeyMotion::Up;
            session.key(input);
            EXPECT_EQ(std::erase(frontend.told, "Signal stopped on green"), 1);
        }
    }
}

// Alt may come up before S: S's going up, with nothing held, still ends its
// press, and the next Alt+S presses again.
TEST_F(InputFixture, AltSPressesAgainWhenAltCameUpFirst) {
    for (int press = 0; press < 2; ++press) {
        session.key({Key::Letter, 'S', Alt, KeyMotion::Down, rowOf("Command1")});
        session.key({Key::Letter, 'S', 0, KeyMotion::Up, rowOf("Command1")});
    }
    std::erase(frontend.told, "ring");
    EXPECT_EQ(frontend.told, (Lines{"focus Command1", "Signal started on green", "focus Command1",
                                    "Signal stopped on green"}));
}

// A key held as the window loses the keyboard goes up elsewhere: its next
// press presses.
TEST_F(InputFixture, AKeyHeldAsTheWindowGoesPressesAgainAfterwards) {
    KeyInput enter{Key::Enter, 0, 0, KeyMotion::Down, rowOf("Command1")};
    session.key(enter);
    session.windowDeactivated();
    session.key(enter);
    EXPECT_EQ(frontend.told, (Lines{"ring", "Signal started on green", "Signal stopped on green"}));
}

// The ring shows once a key is used, a modifier alone (Shift, Ctrl, Alt,
// Super, Caps Lock, Num Lock) leaving it as it is, and goes at a press of
// the pointer.
TEST_F(InputFixture, FocusRing) {
    const KeyInput modifier{Key::Modifier, 0, 0, KeyMotion::Down, rowOf("Picture1")};
    EXPECT_FALSE(session.key(modifier));
    EXPECT_EQ(frontend.told, Lines{});
    session.key({Key::Tab, 0, 0, KeyMotion::Down, rowOf("Picture1")});
    EXPECT_EQ(std::exchange(frontend.told, {}), Lines{"ring"});
    session.key(modifier);
    session.key({Key::Letter, 'A', 0, KeyMotion::Up, rowOf("Picture1")});
    EXPECT_EQ(frontend.told, Lines{});
    EXPECT_TRUE(session.pointerPressed(rowOf("Picture2")));
    EXPECT_EQ(std::exchange(frontend.told, {}), Lines{"no ring"});
    session.key(modifier);
    EXPECT_EQ(frontend.told, Lines{});
    session.key({Key::Letter, 'A', 0, KeyMotion::Down, rowOf("Picture1")});
    EXPECT_EQ(frontend.told, Lines{"ring"});
}

// A press may move the focus only to a control that can take it: not the
// housing, not a lamp locked while the signal runs.
TEST_F(InputFixture, APressMovesTheFocusOnlyToWhatCanTakeIt) {
    EXPECT_TRUE(session.pointerPressed(rowOf("Picture3")));
    EXPECT_TRUE(session.pointerPressed(rowOf("Text2")));
    EXPECT_FALSE(session.pointerPressed(rowOf("Picture4")));
    EXPECT_FALSE(session.pointerPressed(std::nullopt));
    session.press();
    EXPECT_FALSE(session.pointerPressed(rowOf("Picture3")));
    // Nor do arrows pass to a locked lamp.
    frontend.told.clear();
    EXPECT_EQ(stroke(Key::Up, 0, "Picture2").told, Lines{});
}

// The zoom steps up to the most that fits the screen, is held there as the
// keys repeat, and shrinks when the screen does.
TEST_F(InputFixture, TheZoomKeysStopAtTheScreen) {
    session.useZoom(275, 200);
    EXPECT_EQ(session.zoom(), 200);
    EXPECT_EQ(std::exchange(frontend.told, {}), Lines{"zoom 200"}); // and kept so
    EXPECT_EQ(stroke(Key::Plus, Ctrl, "Picture1").told, Lines{});
    EXPECT_EQ(stroke(Key::Minus, Ctrl, "Picture1").told, Lines{"zoom 175"});
    KeyInput plus{Key::Plus, 0, Ctrl, KeyMotion::Down, rowOf("Picture1")};
    session.key(plus);
    plus.motion = KeyMotion::Repeat;
    session.key(plus);
    EXPECT_EQ(std::exchange(frontend.told, {}), (Lines{"zoom 200"}));
    session.limitZoom(150);
    EXPECT_EQ(std::exchange(frontend.told, {}), Lines{"zoom 150"});
    EXPECT_EQ(stroke(Key::Zero, Ctrl, "Picture1").told, Lines{"zoom 100"});
    // Below 100 % nothing is drawn: a screen smaller than the window leaves it at 100 %.
    session.limitZoom(80);
    EXPECT_EQ(stroke(Key::Plus, Ctrl, "Picture1").told, Lines{});
}

// A front-end that does not zoom (the page: the browser's zoom serves)
// gets no zoom keys.
TEST(InputWithoutZoom, LeavesTheZoomKeysToTheToolkit) {
    Window page(false);
    window::Session& session = page.session;
    EXPECT_FALSE(session.key({Key::Plus, 0, Ctrl, KeyMotion::Down, rowOf("Picture1")}));
    EXPECT_FALSE(session.key({Key::Zero, 0, Ctrl, KeyMotion::Down, rowOf("Picture1")}));
}

} // namespace
} // namespace ostavrin::testing
