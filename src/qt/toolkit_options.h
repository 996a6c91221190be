// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The options the toolkit takes on its command line, which the program
// passes over before the toolkit has started.
namespace ostavrin::qt {

// How many arguments a toolkit option spans where it stands: 0 if it is none.
std::size_t toolkitOptionLength(std::string_view argument);

// The X display named by -display among the toolkit's arguments, if any: the
// last one, which is the one the toolkit opens.
std::optional<std::string> displayOption(const std::vector<std::string_view>& arguments);

} // namespace ostavrin::qt
