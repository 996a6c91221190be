#pragma once

#include "runtime/runtime_error.h"

#include <string>

namespace ostavrin::signal {

// The plain-words report of an unhandled run-time error shown to the user:
// what failed, in which duration box, and the text or period refused.
std::string errorMessage(const runtime::RuntimeError& error);

} // namespace ostavrin::signal
