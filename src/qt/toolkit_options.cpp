// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "toolkit_options.h"
#include "qt/core_names.h"

#include "core/command_line.h"

#include <algorithm>
#include <array>

namespace ostavrin::qt {

namespace {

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

} // namespace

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

} // namespace ostavrin::qt
