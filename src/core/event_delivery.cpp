// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "event_delivery.h"

#include "texts.h"

#include <cstdio>
#include <exception>

namespace ostavrin::runtime {

namespace {
// On the console, for a developer: no handler ever lets an error through.
void tell(std::string_view text, const char* error) noexcept {
    try {
        std::fputs(texts::fill(text, {{"error", error != nullptr ? error : ""}}).c_str(), stderr);
    } catch (...) {
        std::fwrite(text.data(), 1, text.size(), stderr); // out of memory: the words alone
    }
}
} // namespace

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
            tell(texts::UnhandledError, error.what());
            return;
        }
        try {
            errorSink_(error);
        } catch (const std::exception& inner) {
            tell(texts::ErrorWhileReporting, inner.what());
        } catch (...) {
            tell(texts::UnknownErrorWhileReporting, {});
        }
    } catch (const std::exception& other) {
        // Not a run-time error of the program's own (e.g. out of memory):
        // report it on the console and keep the event loop alive.
        tell(texts::UnexpectedError, other.what());
    } catch (...) {
        tell(texts::UnknownError, {});
    }
}

} // namespace ostavrin::runtime
