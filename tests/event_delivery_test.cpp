// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Event delivery: an event raised inside a handler waits for it, and a
// run-time error ends only its own handler.

#include "core/event_delivery.h"
#include "core/runtime_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ostavrin::runtime {
namespace {

// Handlers append to a trace as they run, and each test compares the whole trace, so order counts
// as much as content. A deliver() call made inside a running handler only queues the new event,
// which runs once the outer handler has ended, by returning or by throwing.
TEST(EventDelivery, AnEventRaisedInsideAHandlerRunsAfterIt) {
    EventDelivery delivery;
    std::vector<std::string> trace;
    delivery.deliver([&] {
        trace.push_back("click begins");
        delivery.deliver([&] {
            EXPECT_TRUE(delivery.handlerRunning());
            trace.push_back("focus");
        });
        trace.push_back("click ends");
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"click begins", "click ends", "focus"}));
    EXPECT_FALSE(delivery.handlerRunning());
}

TEST(EventDelivery, ARunTimeErrorEndsOnlyItsHandlerAndGoesToTheSink) {
    EventDelivery delivery;
    std::vector<std::string> trace;
    delivery.setErrorSink([&](const RuntimeError& error) {
        EXPECT_TRUE(delivery.handlerRunning());
        trace.push_back(std::string("sink: ") + error.what());
    });
    delivery.deliver([&] {
        // Queued before the throw, this event must survive it and run after the sink has had the
        // error.
        delivery.deliver([&] { trace.push_back("queued event"); });
        throw RuntimeError(ErrorKind::TypeMismatch, "Text1", "Text", "x");
        trace.push_back("unreachable");
    });
    // Not a RuntimeError, so it must neither escape deliver() nor reach the sink: the trace holds
    // no line for it.
    delivery.deliver([&] { throw std::logic_error("not ours"); });
    delivery.deliver([&] { trace.push_back("later event"); });
    EXPECT_EQ(trace, (std::vector<std::string>{"sink: Type mismatch (Text1.Text)", "queued event",
                                               "later event"}));
}

} // namespace
} // namespace ostavrin::runtime
