// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/input.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <optional>

namespace ostavrin::win32 {

// The window's key (see core/input.h) that a key message is, with no row;
// nothing for a message that is no key going down or up.
std::optional<window::KeyInput> keyInputOf(const MSG& message) noexcept;

// Whether the message is a press of a mouse button.
bool isPointerPress(const MSG& message) noexcept;

} // namespace ostavrin::win32
