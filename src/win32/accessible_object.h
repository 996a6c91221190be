// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "accessibility.h"
#include "win32/core_names.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace ostavrin::win32 {

struct Accessibility::Control : std::enable_shared_from_this<Accessibility::Control> {
    HWND window = nullptr; // nullptr once the window is destroyed
    AccessibleRole role = AccessibleRole::Graphic;
    std::optional<std::wstring> name; // none: the window text
    std::wstring description;
    std::wstring keyBinding;
    bool checked = false;
    HWND group = nullptr;      // the group that holds it, if any
    std::vector<HWND> members; // a group's children, in order
    // The status's latest announcements, as children: their ids, from 1 up.
    std::deque<std::pair<LONG, std::wstring>> announcements;
    LONG lastAnnouncement = 0;
};

// Asks a control, from its own thread, to do its default action: what the
// accessible object's default action posts.
UINT accessibleActionMessage();

// Answers WM_GETOBJECT for `control`'s client area with a new accessible
// object of it; 0 if it cannot be made.
LRESULT answerForClient(const std::shared_ptr<const Accessibility::Control>& control,
                        WPARAM wParam) noexcept;

} // namespace ostavrin::win32
