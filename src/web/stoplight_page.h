// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/direction.h"
#include "core/lamp_group.h"
#include "core/session.h"
#include "page_controls.h"
#include "page_timer.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace ostavrin::web {

// The program's one window as the page's elements: the controls of the
// layout table, with the window session above them.
class StoplightPage final : public window::Frontend {
  public:
    // `direction`: which way the window lies, as the user's language is written.
    explicit StoplightPage(window::Direction direction = window::Direction::LeftToRight);
    ~StoplightPage() override;
    // Takes the page's events from now on, and gives the first control the
    // focus, as the window opens.
    void open();

    // The page's events.
    void focused(int row);
    void input(int row);
    void pressed();
    // A key went down: `key` a letter or digit ('A', '1'), or `arrow` the
    // arrow Up, Down, Left or Right (0 to 3), with the modifiers held (1 Alt,
    // 2 Control, 4 Shift, 8 Meta). Whether the key was the window's.
    bool key(int row, int key, int arrow, int modifiers, bool modifierOnly);
    void pointerPressed();
    void run(int task);
    void ring() { timer1_.ring(); }
    void dismissed();
    // The viewport changed size (a phone turned, the browser zoomed).
    void resized();

  private:
    // Frontend
    void post(Task task) override;
    void postAfter(std::chrono::milliseconds delay, Task task) override;
    Clock::time_point now() const override;
    void showReport(const window::ReportView& report, Task dismissed) override;
    void focusAndSelect(signal::BoxIndex box) override;
    void announce(std::string_view text) override;
    // The page shows each change at its next frame, as soon as the handler ends.
    void paintNow() override {}
    void showLampState(signal::LampIndex lamp, bool lit) override;
    void showStatus(std::string_view text) override;

    int keep(Task task);
    // Lays the page's markup, made left to right, out right to left.
    void mirror();
    void showCue();
    // Places the open report by the window as the page now shows it.
    void placeReport(double width, double height);

    std::array<std::unique_ptr<PagePictureBox>, 3> lamps_;
    std::array<std::unique_ptr<PageTextBox>, 3> boxes_;
    std::array<int, 3> lampRows_{}, boxRows_{};
    std::unique_ptr<PageCommandButton> command1_;
    int commandRow_ = -1;
    window::Direction direction_;
    PageTimer timer1_;
    std::unique_ptr<window::Session> session_;
    std::map<int, Task> tasks_;
    int nextTask_ = 0;
    Task dismissed_;
    // While the report is open: the box it names, if any.
    std::optional<std::optional<signal::BoxIndex>> reportBox_;
    window::FocusCue cue_;
};

} // namespace ostavrin::web
