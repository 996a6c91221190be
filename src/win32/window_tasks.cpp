// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "window_tasks.h"
#include "win32/core_names.h"

#include <algorithm>
#include <utility>

namespace ostavrin::win32 {

void WindowTasks::post(Task task) {
    posted_.push_back(std::move(task));
    PostMessageW(window_, message_, 0, 0);
}

void WindowTasks::runPosted() {
    // Each message runs one task: one posted by a task comes with a message
    // of its own, after what the window has to do first.
    if (posted_.empty())
        return;
    const Task task = std::move(posted_.front());
    posted_.pop_front();
    task();
}

void WindowTasks::postAfter(std::chrono::milliseconds delay, Task task) {
    const UINT_PTR id = FirstDelayedTimer + nextDelayedId_++ % 1024;
    delayed_[id] = std::move(task);
    SetTimer(window_, id,
             static_cast<UINT>(std::max<std::int64_t>(delay.count(), USER_TIMER_MINIMUM)), nullptr);
}

bool WindowTasks::runDelayed(UINT_PTR id) {
    const auto task = delayed_.find(id);
    if (task == delayed_.end())
        return false;
    KillTimer(window_, id);
    const Task run = std::move(task->second);
    delayed_.erase(task);
    run();
    return true;
}

} // namespace ostavrin::win32
