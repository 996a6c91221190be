// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include <algorithm>

namespace ostavrin::window {

std::string usage(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [--help] [--version]\n"
           "Opens Brannok's Stoplight, a traffic-signal simulator.\n"
           "\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Qt's own options, such as -platform wayland or -platform xcb, are accepted too.\n";
}

// The first element is taken as the program's name and never checked. A help or version request
// wins over a bad argument before it: {"ostavrin", "foo", "--help"} gives ShowHelp, not Fail.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    const std::string_view program = arguments.empty() ? "ostavrin" : arguments.front();
    // With no arguments at all, begin() + 1 would be past the end, so the range is left empty and
    // the result is Run.
    const auto given = arguments.empty() ? arguments.end() : arguments.begin() + 1;
    // The leftmost match decides: "--help --version" shows the help.
    const auto asked = std::find_if(given, arguments.end(), [](std::string_view argument) {
        return argument == "--version" || argument == "--help" || argument == "-h";
    });
    if (asked != arguments.end()) {
        if (*asked == "--version")
            return {CommandLine::Action::ShowVersion,
                    std::string(ApplicationName) + " " + std::string(ApplicationVersion) + "\n"};
        return {CommandLine::Action::ShowHelp, usage(program)};
    }
    if (given == arguments.end())
        return {};

    // Only the first argument is reported; the check above makes it safe to dereference.
    const std::string_view argument = *given;
    // A lone "-" or an empty string counts as an argument, "-x" as an option.
    const std::string why = argument.starts_with('-') && argument.size() > 1
                                ? "unknown option '" + std::string(argument) + "'"
                                : "unexpected argument '" + std::string(argument) + "'";
    return {CommandLine::Action::Fail, std::string(program) + ": " + why + "\nTry '" +
                                           std::string(program) +
                                           " --help' for more information.\n"};
}

} // namespace ostavrin::window
