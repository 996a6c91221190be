// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QIcon>

namespace ostavrin::qt {

// The window's icon: its 16 and 32 pixel images, PNG files in the program's
// resources. The toolkit reads PNG itself, so making the icon loads no
// image-format plugin at start-up.
QIcon applicationIcon();

} // namespace ostavrin::qt
