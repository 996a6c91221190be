// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// How GoogleTest prints the core's values in a failure message.

#include "core/runtime_error.h"

#include <ostream>

namespace ostavrin::runtime {

inline void PrintTo(ErrorKind kind, std::ostream* os) {
    *os << errorKindText(kind);
}

} // namespace ostavrin::runtime
