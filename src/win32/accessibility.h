// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "com_ptr.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <oleacc.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::win32 {

// What a control is to a screen reader.
enum class AccessibleRole {
    Graphic,    // a picture that does nothing
    Lamp,       // a radio button, checked while lit
    Text,       // editable text; its value is the window's text
    PushButton, // named by its caption
    Status,     // the window's status: its name is the state, its events the announcements
    Group,      // holds other controls as its children: the housing, its lamps
};

// The window's controls as screen readers see them. Each exposed control
// answers WM_GETOBJECT for its client area with an IAccessible of its own
// (the system's proxy gives its place, parent and navigation; the name,
// role, state, value, description and key binding are this class's), and
// every change made here raises the event a screen reader listens for. Needs
// COM initialised on the thread. A control that cannot be exposed (out of
// memory) keeps what the system reports for it: the program works without.
class Accessibility {
  public:
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // Starts answering for `control`; it stops when the window is destroyed.
    void expose(HWND control, AccessibleRole role) noexcept;
    // A status child of `window`, of no size, exposed with the Status role;
    // nullptr if it cannot be made.
    HWND createStatus(HWND window) noexcept;

    // Each raises the matching change event when the value changes. A
    // control with no name set is named by its window text, without the
    // mark of its access key; that key is its key binding unless one is set.
    void setName(HWND control, std::wstring_view name) noexcept;
    void setDescription(HWND control, std::wstring_view description) noexcept;
    void setChecked(HWND control, bool checked) noexcept;
    void setKeyBinding(HWND control, std::wstring_view keys) noexcept;
    // Makes the exposed `members` the children of the exposed `group`, in
    // order, and `group` their parent.
    void setGroup(HWND group, const std::vector<HWND>& members) noexcept;

    // Says `text` once, as a live region of the status: the status object
    // gets a child named `text`, and EVENT_OBJECT_LIVEREGIONCHANGED is
    // raised for that child. Does nothing before createStatus.
    void announce(std::wstring_view text) noexcept;

    // What is known of an exposed control, shared with the accessible objects
    // handed out for it (which may outlive the window).
    struct Control;

  private:
    Control* find(HWND control) noexcept;
    // Marks the status's client object (CHILDID_SELF) or one of its
    // announcements a polite live region.
    void markPolite(LONG child) noexcept;

    std::map<HWND, std::shared_ptr<Control>> controls_;
    HWND status_ = nullptr;
    ComPtr<IAccPropServices> liveRegions_;
};

} // namespace ostavrin::win32
