// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/version.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::window {

inline constexpr std::string_view ApplicationName = "Ostavrin";
inline constexpr std::string_view DesktopFileId = "org.ostavrin.ostavrin";

struct CommandLine {
    enum class Action { Run, ShowVersion, ShowHelp, Fail };
    Action action = Action::Run;
    std::string message; // what to print for ShowVersion, ShowHelp and Fail
};

// --version, --help and -h are answered wherever they stand, before any
// window-system object exists, so that they work without a display. The
// toolkit takes its own options (-platform NAME, -style NAME, -reverse, and
// those of the platform in use) out of the command line when it starts; read
// what it leaves, every other argument is an error.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

std::string usage(std::string_view program);

} // namespace ostavrin::window
