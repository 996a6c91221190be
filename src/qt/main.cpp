// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "core/command_line.h"
#include "core/language.h"
#include "core/texts.h"
#include "qt/qt_text.h"
#include "startup_errors.h"
#include "stoplight_window.h"
#include "toolkit_options.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

using namespace ostavrin::window;
using ostavrin::runtime::qs;

namespace {

// Prints what the command line asked for; the exit status, or nothing if
// the program is to run. An answer that could not be written all the way is
// a failure, as when standard output is a full disc.
std::optional<int> answer(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::ShowVersion:
    case CommandLine::Action::ShowHelp:
        if (std::fputs(command.message.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            const int error = errno;
            const std::string said =
                ostavrin::texts::fill(ostavrin::texts::CannotWriteOutput,
                                      {{"program", ProgramName}, {"reason", std::strerror(error)}});
            std::fputs(said.c_str(), stderr);
            return 1;
        }
        return 0;
    case CommandLine::Action::Fail:
        std::fputs(command.message.c_str(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    // The user's language, for everything the program says, its answers on
    // the command line too.
    ostavrin::texts::chooseLanguage(
        ostavrin::texts::posixPreferences([](const char* name) { return std::getenv(name); }));
    const std::vector<std::string_view> arguments(argv, argv + argc);
    // --version, --help and what no one takes, before the toolkit, which
    // needs a display.
    if (const auto status = answer(parseCommandLine(arguments, &toolkitOptionLength)))
        return *status;

#ifdef __linux__
    // Linux lets a sleeping thread wake up to 50 us late by default. The
    // phase clock's kernel timer has no such slack, but the toolkit's timer
    // that stands in for it when that timer cannot be made does: ask for
    // wake-ups on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif

    // Before the application object: the window system's class name (WM_CLASS)
    // is taken from these when the first window is made.
    QApplication::setApplicationName(qs(ApplicationName));
    QApplication::setApplicationVersion(qs(ApplicationVersion));
    QApplication::setDesktopFileName(qs(DesktopFileId));

#ifdef __linux__
    // On X11 the toolkit hands each frame to the X server through shared
    // memory and waits for the server's completion event before the next
    // one: two more wake-ups per lamp change, and a lamp that reaches the
    // screen later. The window's frames are small; sending their pixels with
    // the request costs less. Only when the user has not chosen.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
#endif

    // The toolkit sees the options only: none after "--".
    const std::size_t options = toolkitArgumentCount(arguments);
    int toolkitArgc = static_cast<int>(options);
    StartupHold hold(displayOption(arguments));
    QApplication app(toolkitArgc, argv);
    hold.release();

    // The toolkit has taken its own options out of argv; the rest is ours.
    std::vector<std::string_view> left(argv, argv + toolkitArgc);
    left.insert(left.end(), arguments.begin() + static_cast<std::ptrdiff_t>(options),
                arguments.end());
    if (const auto status = answer(parseCommandLine(left, nullptr)))
        return *status;

    // The window lies as the language chosen is written, or right to left
    // where the toolkit's -reverse asks for it; so do the toolkit's own
    // windows, such as a control's tooltip.
    const Direction direction = QApplication::isRightToLeft()
                                    ? Direction::RightToLeft
                                    : directionOf(ostavrin::texts::language());
    QApplication::setLayoutDirection(direction == Direction::RightToLeft ? Qt::RightToLeft
                                                                         : Qt::LeftToRight);
    StoplightWindow window(nullptr, direction);
    window.show();
    return QApplication::exec();
}
