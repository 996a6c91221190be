// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Where a report names a code point, as a front-end that keeps the token
// whole on one line gets it: a span of the report's text, whatever the
// words around it.

#include "core/report.h"
#include "fake_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostavrin::testing {
namespace {

// The report of a tick from yellow to red with `text` in the red box.
signal::Report reportOfRed(const std::string& text) {
    FakeForm f;
    f.arrange(2, true);
    f.text3.contents = text;
    try {
        f.form.Timer1_Timer();
    } catch (const runtime::RuntimeError& error) {
        f.form.StopAfterError();
        return signal::reportOf(error, signal::Outcome::Stopped);
    }
    ADD_FAILURE() << "no run-time error for " << text;
    return {};
}

std::vector<std::string> tokens(const signal::Report& report) {
    std::vector<std::string> found;
    for (const signal::TextSpan& span : report.codePoints)
        found.push_back(report.text.substr(span.offset, span.length));
    return found;
}

TEST(ReportCodePoints, AreGivenWhereTheTextNamesThem) {
    const struct {
        const char* text;
        std::vector<std::string> tokens;
    } rows[] = {
        {"1\uFF13", {"U+FF13"}},
        {"25\u00A0", {"U+00A0"}},
        {"x", {}},
        // The user's text quoted whole, a token-like word in it among them.
        {"1\u00A0U+0031", {"U+00A0"}},
        {"\x01", {"U+0001"}},
    };
    for (const auto& row : rows) {
        const signal::Report report = reportOfRed(row.text);
        EXPECT_EQ(tokens(report), row.tokens) << report.text;
    }
}

} // namespace
} // namespace ostavrin::testing
