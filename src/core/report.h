// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/runtime_error.h"
#include "phase_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace ostavrin::signal {

// What the user is told of a run-time error that ended a handler.
struct Report {
    // What went wrong, in a word or two, for the report's title: "bad
    // duration".
    std::string_view subject;
    // What failed, in which duration box, the text or period refused, and
    // what became of the signal.
    std::string text;
    // The duration box to correct, if the error came from one.
    std::optional<BoxIndex> box;
};

Report reportOf(const runtime::RuntimeError& error);

} // namespace ostavrin::signal
