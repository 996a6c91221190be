// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// A recording stand-in for the window's controls: every operation the signal
// logic performs is logged as one line ("Picture2.BackColor=0x000000"), and
// the fake can be told to fail the Nth operation.

#include "core/controls.h"
#include "core/form1.h"
#include "core/runtime_error.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ostavrin::testing {

struct OperationLog {
    std::vector<std::string> lines;
    std::size_t failAt = 0; // 1-based operation number that fails; 0: none

    void record(const std::string& control, const std::string& operation) {
        lines.push_back(control + "." + operation);
        if (lines.size() == failAt)
            throw runtime::RuntimeError(runtime::ErrorKind::ControlFailed, control, operation, {});
    }
};

inline std::string hexColour(runtime::Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
    return text;
}

inline std::string boolText(bool value) {
    return value ? "true" : "false";
}

class FakePictureBox final : public runtime::PictureBox {
  public:
    FakePictureBox(OperationLog& log, std::string name, runtime::Colour colour)
        : log_(log), name_(std::move(name)), colour(colour) {}
    void setBackColor(runtime::Colour c) override {
        log_.record(name_, "BackColor=" + hexColour(c));
        colour = c;
    }
    void setEnabled(bool e) override {
        log_.record(name_, "Enabled=" + boolText(e));
        enabled = e;
    }
    void setFocus() override {
        log_.record(name_, "SetFocus");
        ++focusRequests;
    }

    OperationLog& log_;
    std::string name_;
    runtime::Colour colour;
    bool enabled = true;
    int focusRequests = 0;
};

class FakeTextBox final : public runtime::TextBox {
  public:
    FakeTextBox(OperationLog& log, std::string name, std::string text)
        : log_(log), name_(std::move(name)), contents(std::move(text)) {}
    std::string text() const override {
        log_.record(name_, "Text");
        return contents;
    }
    void setEnabled(bool e) override {
        log_.record(name_, "Enabled=" + boolText(e));
        enabled = e;
    }
    std::optional<std::uint64_t> revision() const override { return revisionCount; }

    OperationLog& log_;
    std::string name_;
    std::string contents;
    // What revision() answers; nothing, as a box that cannot tell.
    std::optional<std::uint64_t> revisionCount;
    bool enabled = true;
};

class FakeButton final : public runtime::CommandButton {
  public:
    explicit FakeButton(OperationLog& log) : log_(log) {}
    void setCaption(std::string_view c) override {
        log_.record("Command1", "Caption=" + std::string(c));
        caption = c;
    }

    OperationLog& log_;
    std::string caption = "Start Timer";
};

class FakeTimer final : public runtime::Timer {
  public:
    explicit FakeTimer(OperationLog& log) : log_(log) {}
    bool enabled() const override {
        log_.record("Timer1", "Enabled");
        return isEnabled;
    }
    void setEnabled(bool e) override {
        log_.record("Timer1", "Enabled=" + boolText(e));
        isEnabled = e;
    }
    void setInterval(std::int32_t ms) override {
        log_.record("Timer1", "Interval=" + std::to_string(ms));
        // Like the real timer: a negative period is refused.
        if (ms < 0)
            throw runtime::RuntimeError(runtime::ErrorKind::InvalidPropertyValue, "Timer1",
                                        "Interval", std::to_string(ms));
        interval = ms;
    }

    OperationLog& log_;
    bool isEnabled = false;
    std::int32_t interval = 0;
};

// The window's controls as the layout table creates them, and the logic on them.
struct FakeForm {
    OperationLog log;
    FakePictureBox picture1{log, "Picture1", 0x00FF00};
    FakePictureBox picture2{log, "Picture2", 0x000000};
    FakePictureBox picture3{log, "Picture3", 0x000000};
    FakeTextBox text1{log, "Text1", "3000"};
    FakeTextBox text2{log, "Text2", "500"};
    FakeTextBox text3{log, "Text3", "1500"};
    FakeButton command1{log};
    FakeTimer timer1{log};
    signal::Form1 form{
        {{&picture1, &picture2, &picture3}, {&text1, &text2, &text3}, &command1, &timer1}};

    // Brings the logic to a LightState (0..3) and a running or stopped
    // signal without going through the handlers, then clears the log.
    void arrange(std::int16_t state, bool running) {
        if (state == 1)
            form.ShowGreen();
        if (state == 2)
            form.ShowYellow();
        if (state == 3)
            form.ShowRed();
        timer1.isEnabled = running;
        for (FakeTextBox* box : {&text1, &text2, &text3})
            box->enabled = !running;
        for (FakePictureBox* lamp : {&picture1, &picture2, &picture3})
            lamp->enabled = !running;
        command1.caption = running ? "Stop Timer" : "Start Timer";
        log.lines.clear();
    }
};

} // namespace ostavrin::testing
