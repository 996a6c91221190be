#include "command_line.h"

#include <algorithm>
#include <array>

namespace ostavrin::window {

namespace {

// Options that the toolkit reads itself, with and without a value.
constexpr std::array ToolkitOptionsWithValue{
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "display",
    "geometry",
    "qwindowgeometry",
    "qwindowicon",
    "icon",
    "qwindowtitle",
    "title",
    "name",
    "session",
    "style",
    "stylesheet",
};
constexpr std::array ToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N>
bool contains(const std::array<const char*, N>& names, std::string_view name) {
    return std::ranges::any_of(names, [&](const char* n) { return name == n; });
}

} // namespace

std::string usage(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [--help] [--version]\n"
           "Opens Brannok's Stoplight, a traffic-signal simulator.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME, are accepted too.\n";
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    const std::string_view program = arguments.empty() ? "ostavrin" : arguments.front();
    const auto failure = [&](const std::string& why) {
        return CommandLine{CommandLine::Action::Fail, std::string(program) + ": " + why +
                                                          "\nTry '" + std::string(program) +
                                                          " --help' for more information.\n"};
    };

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--version")
            return {CommandLine::Action::ShowVersion,
                    std::string(ApplicationName) + " " + std::string(ApplicationVersion) + "\n"};
        if (argument == "--help")
            return {CommandLine::Action::ShowHelp, usage(program)};

        // The toolkit takes its options with one dash or two, and a value
        // either as the next argument or after '='.
        std::string_view name = argument;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            return failure("unexpected argument '" + std::string(argument) + "'");
        const std::size_t equals = name.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        if (inlineValue)
            name = name.substr(0, equals);

        if (contains(ToolkitOptionsWithValue, name)) {
            if (!inlineValue && ++i >= arguments.size())
                return failure("option '" + std::string(argument) + "' needs a value");
            continue;
        }
        if (contains(ToolkitFlags, name) && !inlineValue)
            continue;
        return failure("unknown option '" + std::string(argument) + "'");
    }
    return {};
}

} // namespace ostavrin::window
