// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/runtime_error.h"
#include "phase_table.h"

#include <optional>
#include <string>

namespace ostavrin::signal {

// A run-time error as it ended one of the signal's handlers: the error
// itself, and what the handler was doing when it came.
class HandlerFailure : public runtime::RuntimeError {
  public:
    HandlerFailure(const runtime::RuntimeError& error, std::optional<BoxIndex> box,
                   std::string typed)
        : runtime::RuntimeError(error), box_(box), typed_(std::move(typed)) {}

    // The duration box whose text the failing step was working from, and that
    // text as the user typed it (value() may be the number it gave).
    std::optional<BoxIndex> box() const noexcept { return box_; }
    const std::string& typed() const noexcept { return typed_; }

  private:
    std::optional<BoxIndex> box_;
    std::string typed_;
};

// What is known of the handler an error ended: nothing but the error itself
// for one that did not come from a signal handler.
HandlerFailure failureOf(const runtime::RuntimeError& error);

} // namespace ostavrin::signal
