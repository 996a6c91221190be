// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The core's names, which the front-end uses as its own words: the
// controls' interfaces and run-time errors, the window's rules, the signal.
namespace ostavrin::runtime {}
namespace ostavrin::signal {}
namespace ostavrin::window {}

namespace ostavrin::win32 {
using namespace ostavrin::runtime;
using namespace ostavrin::signal;
using namespace ostavrin::window;
} // namespace ostavrin::win32
