// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "core/layout.h"
#include "core/texts.h"

#include <algorithm>
#include <array>

namespace ostavrin::window {

namespace {

constexpr std::string_view EndOfOptions = "--";

// How a toolkit option takes its value: not at all, as the next argument,
// joined by '=' ("-style=fusion"), or either way.
enum class Value { None, Next, Joined, NextOrJoined };

struct ToolkitOption {
    std::string_view name;
    Value value;
};

// The options the toolkit's libraries take: its core, its GUI and widget
// layers, and its X11 platform. Each may also be written with two dashes.
constexpr std::array<ToolkitOption, 22> ToolkitOptions{{
    {"-platform", Value::Next},
    {"-platformpluginpath", Value::Next},
    {"-platformtheme", Value::Next},
    {"-plugin", Value::Next},
    {"-qwindowgeometry", Value::Next},
    {"-qwindowtitle", Value::Next},
    {"-qwindowicon", Value::Next},
    {"-reverse", Value::None},
    {"-session", Value::Next},
    {"-testability", Value::None},
    {"-style", Value::NextOrJoined},
    {"-stylesheet", Value::NextOrJoined},
    {"-widgetcount", Value::None},
    {"-qmljsdebugger", Value::Joined},
    {"-display", Value::Next},
    {"-geometry", Value::Next},
    {"-title", Value::Next},
    {"-icon", Value::Next},
    {"-name", Value::Next},
    {"-visual", Value::Next},
    {"-nograb", Value::None},
    {"-dograb", Value::None},
}};

// The name of the toolkit option `argument` is, without its second dash.
std::string_view optionName(std::string_view argument) {
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument;
}

// How many arguments a toolkit option spans where it stands: 0 if it is none.
std::size_t toolkitOptionLength(std::string_view argument) {
    argument = optionName(argument);
    for (const auto& [name, value] : ToolkitOptions) {
        if (argument == name && value != Value::Joined)
            return value == Value::None ? 1 : 2;
        if (argument.starts_with(name) && argument.size() > name.size() &&
            argument[name.size()] == '=' &&
            (value == Value::Joined || value == Value::NextOrJoined))
            return 1;
    }
    return 0;
}

// `why` is one of the command line's refusals, with {argument} in it.
CommandLine failed(std::string_view program, texts::Text why, std::string_view argument) {
    return {CommandLine::Action::Fail,
            texts::fill(why, {{"program", program}, {"argument", argument}})};
}

// An operand is an argument after "--", never an option.
CommandLine refused(std::string_view program, std::string_view argument, bool operand = false) {
    const bool option = !operand && argument.starts_with('-') && argument.size() > 1;
    return failed(program, option ? texts::UnknownOption : texts::UnexpectedArgument, argument);
}

} // namespace

std::string usage(std::string_view program) {
    return texts::fill(texts::Usage, {{"program", program}, {"window", Form1Window.caption}});
}

std::size_t toolkitArgumentCount(const std::vector<std::string_view>& arguments) {
    return static_cast<std::size_t>(
        std::find(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end(), EndOfOptions) -
        arguments.begin());
}

std::optional<std::string> displayOption(const std::vector<std::string_view>& arguments) {
    std::optional<std::string> display;
    const std::size_t end = toolkitArgumentCount(arguments);
    for (std::size_t at = 1; at < end;) {
        const std::size_t length = std::max<std::size_t>(1, toolkitOptionLength(arguments[at]));
        if (length == 2 && at + 1 < end && optionName(arguments[at]) == "-display")
            display = std::string(arguments[at + 1]);
        at += length;
    }
    return display;
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments, Reading reading) {
    const std::string_view program = arguments.empty() ? ProgramName : arguments.front();
    const auto given = arguments.empty() ? arguments.end() : arguments.begin() + 1;
    const auto end =
        arguments.begin() + static_cast<std::ptrdiff_t>(toolkitArgumentCount(arguments));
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
        const std::size_t length =
            reading == Reading::BeforeToolkit ? toolkitOptionLength(*argument) : 0;
        if (length == 0)
            return refused(program, *argument);
        if (static_cast<std::ptrdiff_t>(length) > end - argument)
            return failed(program, texts::OptionNeedsValue, *argument);
        argument += static_cast<std::ptrdiff_t>(length);
    }
    // After "--" every argument is an operand, and the program takes none.
    if (end != arguments.end() && end + 1 != arguments.end())
        return refused(program, *(end + 1), true);
    return {};
}

} // namespace ostavrin::window
