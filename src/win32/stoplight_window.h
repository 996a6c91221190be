// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/direction.h"
#include "core/layout.h"
#include "core/session.h"
#include "core/text_fitting.h"
#include "core/zoom.h"
#include "win32/accessibility.h"
#include "win32/win32_api.h"
#include "win32/win32_controls.h"
#include "win32/win32_timer.h"
#include "win32/window_tasks.h"

#include <array>
#include <memory>
#include <string>

namespace ostavrin::window::win32 {

// The program's one window on Win32: the controls of the layout table, with
// the window session above them. Needs COM initialised on the thread (for
// the accessible names).
class StoplightWindow final : public Frontend {
  public:
    // `direction`: which way the window lies, as the user's language is written.
    explicit StoplightWindow(HINSTANCE instance, Direction direction = Direction::LeftToRight);
    ~StoplightWindow() override;
    StoplightWindow(const StoplightWindow&) = delete;
    StoplightWindow& operator=(const StoplightWindow&) = delete;

    HWND handle() const { return window_; }
    // The tooltips of its controls, once shown; nullptr if they could not be made.
    HWND toolTips() const { return toolTips_; }
    // Shows the window as `how` (a ShowWindow command) and paints it at
    // once; the tooltips are made after that first frame.
    void show(int how);
    runtime::Win32Timer& timer1() { return *timer1_; }

  private:
    // Posted to run the session's tasks once the event being handled is done.
    static constexpr UINT RunPostedMessage = WM_APP + 1;

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls(HINSTANCE instance);
    void exposeToScreenReaders(HWND control, const ControlRow& row);
    void addToolTips();
    // Places every control and sizes the client area at `dpi`, with the
    // system's message font at that density.
    void applyLayout(UINT windowDpi);
    // The layout's density on a screen of `windowDpi`, at the user's zoom and
    // message font; keeps the screen's and the font's densities.
    UINT layoutDpi(UINT windowDpi);
    // The box's text in the message font, or as little smaller as it needs.
    void fitDurationText(signal::BoxIndex box);
    void fitDurationText(signal::BoxIndex box, const Measure& measure);
    void onCommand(int id, int code, HWND control);
    void restoreFocus();

    // Frontend
    void post(Task task) override;
    void postAfter(std::chrono::milliseconds delay, Task task) override;
    Clock::time_point now() const override { return Clock::now(); }
    void showReport(const ReportView& report, Task dismissed) override;
    void focusAndSelect(signal::BoxIndex box) override;
    void paintNow() override;
    void announce(std::string_view text) override;
    void showLampState(signal::LampIndex lamp, bool lit) override;
    void showStatus(std::string_view text) override;

    runtime::Accessibility accessibility_;
    Direction direction_;
    HWND window_ = nullptr;
    HWND toolTips_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;       // the layout's: see layoutDpi
    UINT windowDpi_ = USER_DEFAULT_SCREEN_DPI; // the screen's
    UINT fontDpi_ = USER_DEFAULT_SCREEN_DPI;   // the message font's: the screen's, zoomed
    int zoom_ = NoZoom;                        // percent
    // The window of each row of the layout table, nullptr for the timer.
    std::array<HWND, LayoutTable.size()> controls_{};
    // The message font, and as the button and each box have it: smaller
    // where their texts would not fit otherwise.
    runtime::UniqueFont font_;
    runtime::UniqueFont buttonFont_;
    std::array<runtime::UniqueFont, 3> boxFonts_;
    std::array<std::unique_ptr<runtime::Win32PictureBox>, 3> lamps_;
    std::array<HWND, 3> lampWindows_{};
    std::array<std::unique_ptr<runtime::Win32TextBox>, 3> boxes_;
    std::array<HWND, 3> boxWindows_{};
    std::unique_ptr<runtime::Win32CommandButton> command1_;
    HWND command1Window_ = nullptr;
    std::unique_ptr<runtime::Win32Timer> timer1_;
    std::unique_ptr<Session> session_;
    HWND lastFocus_ = nullptr;        // the control to give the focus back to
    HWND focusAfterReport_ = nullptr; // while a report is open, the box it names
    runtime::WindowTasks tasks_{RunPostedMessage};
    HWND statusWindow_ = nullptr; // where screen readers read it and hear announcements
    bool closing_ = false;
};

} // namespace ostavrin::window::win32
