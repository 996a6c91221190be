// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ostavrin::qt {

// A message the toolkit gave while it started.
struct StartupMessage {
    std::string category;
    std::string text;
};

// Why the toolkit could not start, in one line without the program's name or
// a line end, from what it said while starting and its last, fatal message:
// a display that cannot be reached (naming DISPLAY, WAYLAND_DISPLAY or
// XDG_RUNTIME_DIR as the environment holds them), a platform plugin that is
// not installed (with the Debian package that brings it), or else the fatal
// message as it stands. `display`: the X display the command line named with
// -display, which the toolkit opens instead of DISPLAY's.
std::string startupFailure(const std::vector<StartupMessage>& said, const std::string& fatal,
                           const std::optional<std::string>& display = std::nullopt);

// While it lives, what the toolkit says and what its platform libraries
// write to the error stream themselves are held back: when the toolkit
// cannot start they only repeat the cause, which a fatal message ends the
// program with instead, in one line and with status 1 (rather than the
// toolkit's abort with a screenful of advice). release() passes them on
// once the toolkit has started, but for its chatter on a normal start (such
// as the runtime folder it makes itself), which it drops then and later.
// One at a time, around the application object's construction.
class StartupHold {
  public:
    // `display`: as for startupFailure.
    explicit StartupHold(std::optional<std::string> display = std::nullopt);
    ~StartupHold();
    StartupHold(const StartupHold&) = delete;
    StartupHold& operator=(const StartupHold&) = delete;

    void release();

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void message(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void restore(bool passOn);

    QtMessageHandler defaultHandler_ = nullptr;
    std::optional<std::string> display_;
    std::vector<Held> messages_;
    std::FILE* held_ = nullptr; // the error stream's bytes meanwhile
    int stream_ = -1;           // the error stream itself
    bool released_ = false;
};

} // namespace ostavrin::qt
