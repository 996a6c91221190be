// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"
#include <exception>
#include <string>

namespace ostavrin::win32 {

// The system's description of an error code, whole, in the user's language,
// without the line break it ends with.
std::wstring systemMessage(unsigned long code);

// What the program tells the user when its window cannot be made. A system
// error's description is read from the system as UTF-16: the text
// std::system_error carries is in the ANSI code page, not in UTF-8.
std::wstring startupFailureText(const std::exception& error);

} // namespace ostavrin::win32
