// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/runtime_error.h"
#include "phase_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::signal {

// What became of the signal when an error ended a handler: a failed start
// never ran; any other failure stopped it.
enum class Outcome { NotStarted, Stopped };

// A stretch of a UTF-8 text, in bytes.
struct TextSpan {
    std::size_t offset, length;
    bool operator==(const TextSpan&) const = default;
};

// What the user is told of a run-time error that ended a handler.
struct Report {
    // The report's title: the window's caption and what went wrong, in a
    // word or two ("Brannok's Stoplight: bad duration").
    std::string title;
    // What failed, in which duration box, the text or period refused, and
    // what became of the signal.
    std::string text;
    // Where `text` names a code point ("U+FF13"): a token to keep whole on
    // one line, which a toolkit that may break it there can join.
    std::vector<TextSpan> codePoints;
    // The duration box to correct, if the error came from one.
    std::optional<BoxIndex> box;
    // What went wrong, in one short sentence: "The yellow duration is not a
    // number."
    std::string brief;
};

Report reportOf(const runtime::RuntimeError& error, Outcome outcome);

} // namespace ostavrin::signal
