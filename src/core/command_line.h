// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/version.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::window {

struct CommandLine {
    enum class Action { Run, ShowVersion, ShowHelp, Fail };
    Action action = Action::Run;
    std::string message; // what to print for ShowVersion, ShowHelp and Fail
};

// Where the command line is read: before the toolkit starts, or in what it
// leaves once it has started.
enum class Reading { BeforeToolkit, AfterToolkit };

// --version, --help and -h are answered wherever they stand before "--",
// which ends the options; the program takes no other argument of its own.
// Before the toolkit starts, so without a display, the toolkit's options (on
// any platform it might start) are passed over and anything else is an
// error. The toolkit takes the options it knows out of the command line when
// it starts; every argument it leaves is an error, such as an X11 option
// where the platform is not X11.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments, Reading reading);

// The arguments the toolkit is given: those before the first "--".
std::size_t toolkitArgumentCount(const std::vector<std::string_view>& arguments);

// The X display named by -display among the toolkit's arguments, if any: the
// last one, which is the one the toolkit opens.
std::optional<std::string> displayOption(const std::vector<std::string_view>& arguments);

std::string usage(std::string_view program);

} // namespace ostavrin::window
