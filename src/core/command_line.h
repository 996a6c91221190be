// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/version.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::window {

struct CommandLine {
    enum class Action { Run, ShowVersion, ShowHelp, Fail };
    Action action = Action::Run;
    std::string message; // what to print for ShowVersion, ShowHelp and Fail
};

// How many arguments an option of the toolkit's spans where it stands (2
// for one with its value); 0 for an argument that is none.
using OptionLength = std::size_t (*)(std::string_view argument);

// --version, --help and -h are answered wherever they stand before "--",
// which ends the options; the program takes no other argument of its own.
// Before the toolkit starts, so without a display, the toolkit's options
// (`passedOver`, on any platform it might start) are passed over and
// anything else is an error. The toolkit takes the options it knows out of
// the command line when it starts; every argument it leaves is an error
// (`passedOver` none), such as an X11 option where the platform is not X11.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments,
                             OptionLength passedOver);

// The arguments the toolkit is given: those before the first "--".
std::size_t toolkitArgumentCount(const std::vector<std::string_view>& arguments);

std::string usage(std::string_view program);

} // namespace ostavrin::window
