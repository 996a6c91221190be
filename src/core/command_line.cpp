// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "core/layout.h"
#include "core/texts.h"

#include <algorithm>

namespace ostavrin::window {

namespace {

constexpr std::string_view EndOfOptions = "--";

// `why` is one of the command line's refusals, with {argument} in it.
CommandLine failed(std::string_view program, texts::Text why, std::string_view argument) {
    return {CommandLine::Action::Fail,
            texts::fill(why, {{"program", program}, {"argument", argument}})};
}

// An operand is an argument after "--", never an option.
CommandLine refused(std::string_view program, std::string_view argument, bool operand = false) {
    // A lone "-" counts as an unexpected argument, not an unknown option.
    const bool option = !operand && argument.starts_with('-') && argument.size() > 1;
    return failed(program, option ? texts::UnknownOption : texts::UnexpectedArgument, argument);
}

} // namespace

std::string usage(std::string_view program) {
    return texts::fill(texts::Usage, {{"program", program}, {"window", Form1Window.caption}});
}

// Counts the arguments before "--", the program's name included: {"prog", "-x", "--", "f"} gives
// 2. The search starts after the name, so a program called "--" doesn't end the options. Without
// "--" the count is the whole size, and an empty list gives 0.
std::size_t toolkitArgumentCount(const std::vector<std::string_view>& arguments) {
    return static_cast<std::size_t>(
        std::find(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end(), EndOfOptions) -
        arguments.begin());
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments,
                             OptionLength passedOver) {
    const std::string_view program = arguments.empty() ? ProgramName : arguments.front();
    const auto given = arguments.empty() ? arguments.end() : arguments.begin() + 1;
    const auto end =
        arguments.begin() + static_cast<std::ptrdiff_t>(toolkitArgumentCount(arguments));
    // Looked for before anything is refused, so "prog --bad --help" still shows the help. The
    // first of these options wins if several are given, and after "--" they are plain operands.
    const auto asked = std::find_if(given, end, [](std::string_view argument) {
        return argument == "--version" || argument == "--help" || argument == "-h";
    });
    if (asked != end) {
        if (*asked == "--version")
            return {CommandLine::Action::ShowVersion,
                    texts::fill(texts::VersionLine, {{"application", ApplicationName},
                                                     {"version", ApplicationVersion}})};
        return {CommandLine::Action::ShowHelp, usage(program)};
    }

    for (auto argument = given; argument != end;) {
        // The length is how many arguments the option takes up, itself included. Zero, or having
        // no callback at all, means the argument is refused.
        const std::size_t length = passedOver != nullptr ? passedOver(*argument) : 0;
        if (length == 0)
            return refused(program, *argument);
        // An option of length 2 with one argument left before `end` lacks its value. This check
        // also keeps the iterator from moving past `end`, and so stops "--" from being taken as a
        // value.
        if (static_cast<std::ptrdiff_t>(length) > end - argument)
            return failed(program, texts::OptionNeedsValue, *argument);
        argument += static_cast<std::ptrdiff_t>(length);
    }
    // After "--" every argument is an operand, and the program takes none.
    if (end != arguments.end() && end + 1 != arguments.end())
        return refused(program, *(end + 1), true);
    // Reached with no arguments, with only passed-over options, or with a trailing "--"; the
    // result keeps its defaults.
    return {};
}

} // namespace ostavrin::window
