// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/event_delivery.h"
#include "runtime/win32/accessibility.h"
#include "runtime/win32/win32_api.h"
#include "runtime/win32/win32_controls.h"
#include "runtime/win32/win32_timer.h"
#include "signal/form1.h"
#include "window/layout.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace ostavrin::window::win32 {

// The program's one window on Win32: the controls of the layout table, wired
// to the signal logic through event delivery, and the report of run-time
// errors. Needs COM initialised on the thread (for the accessible names).
class StoplightWindow {
  public:
    explicit StoplightWindow(HINSTANCE instance);
    ~StoplightWindow();
    StoplightWindow(const StoplightWindow&) = delete;
    StoplightWindow& operator=(const StoplightWindow&) = delete;

    HWND handle() const { return window_; }
    runtime::Win32Timer& timer1() { return *timer1_; }

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls(HINSTANCE instance);
    void addToolTips();
    // Places every control and sizes the client area at `dpi`, with the
    // system's message font at that density.
    void applyLayout(UINT dpi);
    void onCommand(int id, int code);
    void restoreFocus();
    void reportError(const runtime::RuntimeError& error);
    void showNextReport();

    struct Report {
        std::wstring message;
        std::optional<runtime::BoxIndex> box; // the duration box to correct
    };

    runtime::EventDelivery delivery_;
    runtime::Accessibility accessibility_;
    HWND window_ = nullptr;
    HWND toolTips_ = nullptr;
    // The window of each row of the layout table, nullptr for the timer.
    std::array<HWND, LayoutTable.size()> controls_{};
    // The message font, and as the button and the boxes have it: smaller
    // where their texts would not fit otherwise.
    runtime::UniqueFont font_;
    runtime::UniqueFont buttonFont_;
    runtime::UniqueFont boxFont_;
    std::array<std::unique_ptr<runtime::Win32PictureBox>, 3> lamps_;
    std::array<std::unique_ptr<runtime::Win32TextBox>, 3> boxes_;
    std::array<HWND, 3> boxWindows_{};
    std::unique_ptr<runtime::Win32CommandButton> command1_;
    HWND command1Window_ = nullptr;
    std::unique_ptr<runtime::Win32Timer> timer1_;
    std::unique_ptr<signal::Form1> form_;
    HWND lastFocus_ = nullptr; // the control to give the focus back to
    std::deque<Report> reports_;
    bool reportShown_ = false;
    bool closing_ = false;
};

} // namespace ostavrin::window::win32
