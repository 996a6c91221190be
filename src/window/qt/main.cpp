// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "startup_errors.h"
#include "stoplight_window.h"
#include "window/command_line.h"

#include <QApplication>

#include <cstdio>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

using namespace ostavrin::window;

int main(int argc, char* argv[]) {
    // --version and --help before the toolkit, which needs a display.
    if (const CommandLine asked = parseCommandLine({argv, argv + argc});
        asked.action == CommandLine::Action::ShowVersion ||
        asked.action == CommandLine::Action::ShowHelp) {
        std::fputs(asked.message.c_str(), stdout);
        return 0;
    }

#ifdef __linux__
    // Linux lets a sleeping thread wake up to 50 us late by default. The
    // phase clock's kernel timer has no such slack, but the toolkit's timer
    // that stands in for it when that timer cannot be made does: ask for
    // wake-ups on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif

    // Before the application object: the window system's class name (WM_CLASS)
    // is taken from these when the first window is made.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationName.data()));
    QApplication::setApplicationVersion(QString::fromUtf8(ApplicationVersion.data()));
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopFileId.data()));

    StartupHold hold;
    QApplication app(argc, argv);
    hold.release();

    // The toolkit has taken its own options out of argv; the rest is ours.
    if (const CommandLine command = parseCommandLine({argv, argv + argc});
        command.action == CommandLine::Action::Fail) {
        std::fputs(command.message.c_str(), stderr);
        return 2;
    }

    StoplightWindow window;
    window.show();
    return QApplication::exec();
}
