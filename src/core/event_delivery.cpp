// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "event_delivery.h"

#include <cstdio>
#include <exception>

namespace ostavrin::runtime {

void EventDelivery::deliver(Handler handler) noexcept {
    if (running_) {
        waiting_.push_back(std::move(handler));
        return;
    }
    running_ = true;
    runOne(handler);
    while (!waiting_.empty()) {
        const Handler next = std::move(waiting_.front());
        waiting_.pop_front();
        runOne(next);
    }
    running_ = false;
}

void EventDelivery::runOne(const Handler& handler) noexcept {
    try {
        handler();
    } catch (const RuntimeError& error) {
        if (!errorSink_) {
            std::fprintf(stderr, "ostavrin: unhandled run-time error: %s\n", error.what());
            return;
        }
        try {
            errorSink_(error);
        } catch (const std::exception& inner) {
            std::fprintf(stderr, "ostavrin: error while reporting an error: %s\n", inner.what());
        } catch (...) {
            std::fprintf(stderr, "ostavrin: unknown error while reporting an error\n");
        }
    } catch (const std::exception& other) {
        // Not a run-time error of the program's own (e.g. out of memory):
        // report it on the console and keep the event loop alive.
        std::fprintf(stderr, "ostavrin: unexpected error in an event handler: %s\n", other.what());
    } catch (...) {
        std::fprintf(stderr, "ostavrin: unknown error in an event handler\n");
    }
}

} // namespace ostavrin::runtime
