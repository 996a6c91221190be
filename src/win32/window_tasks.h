// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/session.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <chrono>
#include <deque>
#include <map>

namespace ostavrin::win32 {

// The session's tasks on a window's thread: those posted run one per
// posted `message` to the window, in order, once the event being handled is
// done; those delayed run on window timers of their own (ids from
// FirstDelayedTimer on).
class WindowTasks {
  public:
    using Task = window::Frontend::Task;
    static constexpr UINT_PTR FirstDelayedTimer = 16;

    explicit WindowTasks(UINT message) : message_(message) {}
    // The window the tasks run on, before the first is posted.
    void attach(HWND window) { window_ = window; }

    void post(Task task);
    void postAfter(std::chrono::milliseconds delay, Task task);
    // The window has the posted message: runs the first task posted.
    void runPosted();
    // The window has WM_TIMER `id`: runs its delayed task, if it is one.
    bool runDelayed(UINT_PTR id);

  private:
    HWND window_ = nullptr;
    UINT message_;
    std::deque<Task> posted_;
    std::map<UINT_PTR, Task> delayed_; // by the id of their window timer
    UINT_PTR nextDelayedId_ = 0;
};

} // namespace ostavrin::win32
