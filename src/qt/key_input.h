// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/input.h"
#include "qt/core_names.h"

#include <QKeyEvent>

#include <optional>

namespace ostavrin::qt {

// Turns the toolkit's key events into the window's (see core/input.h).
class KeyTranslation {
  public:
    // The key event `event` on the control of `row`; nothing for a release
    // the keyboard's repeat made, which the session need not see.
    std::optional<window::KeyInput> translate(const QKeyEvent& event,
                                              std::optional<std::size_t> row);

  private:
    // The last key to go up, by its scan code, and when. On X11 a repeat is
    // a release and a press with the same time stamp; on a loaded machine
    // the toolkit may take the pair for the real thing, and the stamp still
    // tells.
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace ostavrin::qt
