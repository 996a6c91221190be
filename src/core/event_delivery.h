// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime_error.h"

#include <deque>
#include <functional>

namespace ostavrin::runtime {

// Delivers the window's events to their handlers, one at a time.
//
// An event raised while a handler runs (the GotFocus that a SetFocus causes,
// say) waits until that handler has ended, so no handler ever starts inside
// another. A RuntimeError that leaves a handler is caught here, at the
// handler's boundary, and passed to the unhandled-error sink; nothing thrown
// by a handler ever reaches the toolkit's event loop.
class EventDelivery {
  public:
    using Handler = std::function<void()>;
    using ErrorSink = std::function<void(const RuntimeError&)>;

    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

    // Runs `handler` now, or after the running handler if one is running.
    void deliver(Handler handler) noexcept;

    bool handlerRunning() const noexcept { return running_; }

  private:
    void runOne(const Handler& handler) noexcept;

    ErrorSink errorSink_;
    std::deque<Handler> waiting_;
    bool running_ = false;
};

} // namespace ostavrin::runtime
