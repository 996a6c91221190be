#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::window {

inline constexpr std::string_view ApplicationName = "Ostavrin";
inline constexpr std::string_view ApplicationVersion = "1.00";
inline constexpr std::string_view DesktopFileId = "org.ostavrin.ostavrin";

struct CommandLine {
    enum class Action { Run, ShowVersion, ShowHelp, Fail };
    Action action = Action::Run;
    std::string message; // what to print for ShowVersion, ShowHelp and Fail
};

// Reads the command line before any window-system object exists, so that
// --version and --help work without a display. The toolkit's own options
// (-platform NAME, -display NAME, -style NAME, -reverse, ...) are let through
// for the toolkit; anything else is an error.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

std::string usage(std::string_view program);

} // namespace ostavrin::window
