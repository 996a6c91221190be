// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The command line: what the program answers, passes over to the toolkit or
// refuses, by each argument and where it stands.

#include "core/command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::testing {
namespace {

using window::CommandLine;
using Action = CommandLine::Action;
using Arguments = std::vector<std::string_view>;

// A toolkit that knows -display with its value and -reverse alone.
std::size_t toolkitOption(std::string_view argument) {
    if (argument == "-display")
        return 2;
    return argument == "-reverse" ? 1 : 0;
}

constexpr std::string_view Help = "Usage: ostavrin [--help] [--version]\n"
                                  "Opens Brannok's Stoplight, a traffic-signal simulator.\n"
                                  "\n"
                                  "  -h, --help  show this help and exit\n"
                                  "  --version   show the version and exit\n"
                                  "\n"
                                  "Qt's own options, such as -platform wayland or -platform xcb, "
                                  "are accepted too.\n";

std::string refusal(std::string_view why) {
    return "ostavrin: " + std::string(why) + "\nTry 'ostavrin --help' for more information.\n";
}

struct Case {
    Arguments arguments;
    Action action;
    std::string message;
    window::OptionLength passedOver = toolkitOption;
};

TEST(CommandLine, AnswersPassesOverOrRefusesEachArgument) {
    const Case cases[] = {
        {{"ostavrin"}, Action::Run, ""},
        {{}, Action::Run, ""},
        {{"ostavrin", "-h"}, Action::ShowHelp, std::string(Help)},
        {{"ostavrin", "--help"}, Action::ShowHelp, std::string(Help)},
        // Answered wherever it stands, even after an argument refused.
        {{"ostavrin", "stray", "--help"}, Action::ShowHelp, std::string(Help)},
        {{"ostavrin", "-display", ":1", "-reverse"}, Action::Run, ""},
        {{"ostavrin", "-reverse", "--"}, Action::Run, ""},
        {{"ostavrin", "--frobnicate"}, Action::Fail, refusal("unknown option '--frobnicate'")},
        {{"ostavrin", "stray"}, Action::Fail, refusal("unexpected argument 'stray'")},
        {{"ostavrin", "-"}, Action::Fail, refusal("unexpected argument '-'")},
        {{"ostavrin", "-display"}, Action::Fail, refusal("option '-display' needs a value")},
        {{"ostavrin", "-display", "--"}, Action::Fail, refusal("option '-display' needs a value")},
        // After "--" every argument is an operand, and the program takes none.
        {{"ostavrin", "--", "--help"}, Action::Fail, refusal("unexpected argument '--help'")},
        {{"ostavrin", "--", "--"}, Action::Fail, refusal("unexpected argument '--'")},
        // Once the toolkit has started it has taken what it knows: the rest is refused.
        {{"ostavrin", "-display", ":1"},
         Action::Fail,
         refusal("unknown option '-display'"),
         nullptr},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string_view argument : c.arguments)
            line.append(argument).append(" ");
        const CommandLine parsed = window::parseCommandLine(c.arguments, c.passedOver);
        EXPECT_EQ(parsed.action, c.action) << line;
        EXPECT_EQ(parsed.message, c.message) << line;
    }
}

TEST(CommandLine, VersionIsTheNameAndTwoDigitMinorVersion) {
    const CommandLine parsed =
        window::parseCommandLine({"ostavrin", "-display", ":1", "--version"}, toolkitOption);
    EXPECT_EQ(parsed.action, Action::ShowVersion);
    EXPECT_TRUE(std::regex_match(parsed.message, std::regex("Ostavrin [0-9]+\\.[0-9]{2}\n")))
        << parsed.message;
}

TEST(CommandLine, TheToolkitIsGivenTheArgumentsBeforeTheFirstEndOfOptions) {
    const std::pair<Arguments, std::size_t> counts[] = {
        {{}, 0},
        {{"ostavrin"}, 1},
        {{"--"}, 1}, // a program named "--" is still the program
        {{"ostavrin", "-display", ":1"}, 3},
        {{"ostavrin", "-reverse", "--", "x", "--"}, 2},
    };
    for (const auto& [arguments, count] : counts)
        EXPECT_EQ(window::toolkitArgumentCount(arguments), count) << arguments.size();
}

} // namespace
} // namespace ostavrin::testing
