// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "win32/core_names.h"

#include "accessibility_libraries.h"
#include "accessible_object.h"
#include "common_controls.h"
#include "core/session.h"

// Windows 8 and later raise it; older screen readers ignore an unknown event.
#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

namespace ostavrin::win32 {

namespace {

using Control = Accessibility::Control;

constexpr UINT_PTR SubclassId = 0x4f41; // this file's subclass of each control

// `child` is CHILDID_SELF for the control itself, or the id of one announcement in the status.
void notify(DWORD event, HWND window, LONG child = CHILDID_SELF) noexcept {
    NotifyWinEvent(event, window, OBJID_CLIENT, child);
}

// `data` is the Control that expose() passed, owned by controls_. The events are raised after the
// default handling, so that a screen reader asking back at once finds the new text or state.
LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR data) noexcept {
    auto* control = reinterpret_cast<Control*>(data);
    // OBJID_CLIENT is a negative 32-bit number (-4), so lParam is cut to a LONG before comparing;
    // on 64-bit Windows its upper half may differ. The answer gets shared ownership of the
    // control, which may thus outlive its window. An answer of 0 falls through to the system's own
    // handling.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT &&
        libraries().loaded())
        if (const LRESULT answer = answerForClient(control->shared_from_this(), wParam);
            answer != 0)
            return answer;
    // A message sent by a program reaches a disabled window too, unlike a click, so the state is
    // checked here.
    if (message == accessibleActionMessage()) {
        if (!IsWindowEnabled(window))
            return 0;
        if (control->role == AccessibleRole::Lamp)
            SetFocus(window); // lights it, as a click does
        else if (control->role == AccessibleRole::PushButton)
            SendMessageW(window, BM_CLICK, 0, 0);
        return 0;
    }
    // The last message a window gets. Clearing `window` tells whoever still shares the control
    // that it is gone, and makes find() pass it over. The subclass is removed here, but the
    // message must still go on to the default procedure.
    if (message == WM_NCDESTROY) {
        control->window = nullptr;
        removeWindowSubclass(window, subclassProc, id);
        return defSubclassProc(window, message, wParam, lParam);
    }
    const LRESULT result = defSubclassProc(window, message, wParam, lParam);
    switch (message) {
    // For a text box the new text is its value. A control that was given no name of its own goes
    // by its text, so for it the name has changed as well.
    case WM_SETTEXT:
        if (control->role == AccessibleRole::Text)
            notify(EVENT_OBJECT_VALUECHANGE, window);
        if (!control->name)
            notify(EVENT_OBJECT_NAMECHANGE, window);
        break;
    case WM_ENABLE:
        notify(EVENT_OBJECT_STATECHANGE, window);
        break;
    default:
        break;
    }
    return result;
}

} // namespace

Accessibility::Accessibility() = default;

// Windows already destroyed have a null `window` and lost their subclass in WM_NCDESTROY. For the
// others both are done here, as the subclass must not be called with a Control that is gone.
Accessibility::~Accessibility() {
    for (const auto& [window, control] : controls_)
        if (control->window != nullptr) {
            removeWindowSubclass(window, subclassProc, SubclassId);
            control->window = nullptr;
        }
}

// An entry stays in the map after its window is destroyed, with `window` null. Comparing the
// handles keeps such an entry from being taken for a live control. The pointer returned still
// belongs to the map.
Accessibility::Control* Accessibility::find(HWND control) noexcept {
    const auto found = controls_.find(control);
    if (found == controls_.end() || found->second->window != control)
        return nullptr;
    return found->second.get();
}

// Exposing a window again starts afresh: name, description and group of the earlier entry are not
// carried over.
void Accessibility::expose(HWND window, AccessibleRole role) noexcept {
    if (window == nullptr)
        return;
    try {
        auto control = std::make_shared<Control>();
        control->window = window;
        control->role = role;
        // The old subclass has the same procedure and id and points to the old Control, which is
        // released once the map's entry is replaced, so it goes first.
        if (Control* old = find(window)) {
            removeWindowSubclass(window, subclassProc, SubclassId);
            old->window = nullptr;
        }
        // The subclass holds only a bare pointer; the map's entry below is what keeps the Control
        // alive. If subclassing fails, the new Control is dropped.
        if (!setWindowSubclass(window, subclassProc, SubclassId,
                               reinterpret_cast<DWORD_PTR>(control.get())))
            return;
        controls_[window] = std::move(control);
    } catch (...) {
        // Out of memory: the control keeps what the system reports for it.
    }
}

// Calling it again gives the same status window as long as that exists; once destroyed, it is made
// anew. Null if the window cannot be created, which expose() passes over.
HWND Accessibility::createStatus(HWND window) noexcept {
    if (status_ != nullptr && IsWindow(status_))
        return status_;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    // Shown, so that screen readers do not skip it, but of no size: the
    // window's layout has no room for it.
    status_ = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                              nullptr, instance, nullptr);
    expose(status_, AccessibleRole::Status);
    return status_;
}

// A name set to an empty text still counts as a name: later text changes then raise no name event.
// Setting the same name again raises none either, so nothing is read twice.
void Accessibility::setName(HWND window, std::wstring_view name) noexcept {
    Control* control = find(window);
    if (control == nullptr || (control->name && *control->name == name))
        return;
    try {
        // The copy is made before the old name is touched, so running out of memory leaves that
        // one whole. The event comes last, when the new name can be read.
        control->name = std::wstring(name);
        notify(EVENT_OBJECT_NAMECHANGE, window);
    } catch (...) {
        // Out of memory: the control keeps the name it had.
    }
}

void Accessibility::setDescription(HWND window, std::wstring_view description) noexcept {
    Control* control = find(window);
    if (control == nullptr || control->description == description)
        return;
    try {
        control->description = std::wstring(description);
        notify(EVENT_OBJECT_DESCRIPTIONCHANGE, window);
    } catch (...) {
    }
}

// Only a real change raises the event, so callers may set the state as often as they like.
void Accessibility::setChecked(HWND window, bool checked) noexcept {
    Control* control = find(window);
    if (control == nullptr || control->checked == checked)
        return;
    control->checked = checked;
    notify(EVENT_OBJECT_STATECHANGE, window);
}

// Unlike the name and the description, a new key binding raises no event.
void Accessibility::setKeyBinding(HWND window, std::wstring_view keys) noexcept {
    Control* control = find(window);
    if (control == nullptr || control->keyBinding == keys)
        return;
    try {
        control->keyBinding = std::wstring(keys);
    } catch (...) {
    }
}

// Links both ways: the group lists its members in the order given, and each member knows its
// group. Only windows already exposed get the link back, so expose the members first.
void Accessibility::setGroup(HWND group, const std::vector<HWND>& members) noexcept {
    Control* holder = find(group);
    if (holder == nullptr)
        return;
    try {
        holder->members = members;
        for (HWND member : members)
            if (Control* control = find(member))
                control->group = group;
    } catch (...) {
        // Only copying the list can throw, and it comes before the first member is linked, so no
        // member is left pointing to a group without a list.
        holder->members.clear();
    }
}

namespace {

// UI Automation's LiveSetting property, and its value for a region whose
// changes are spoken once the reader is idle.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

} // namespace

// `child` is CHILDID_SELF for the status itself, or an announcement's id. The service is created
// at the first call and kept. If it cannot be had, the mark is left out and the next call tries
// again.
void Accessibility::markPolite(LONG child) noexcept {
    // Annotated as UI Automation reads a Win32 control's LiveSetting: through
    // the accessibility runtime's property services, on the status's client
    // object or one of its children.
    if (!liveRegions_) {
        const auto create = libraries().coCreateInstance;
        if (create == nullptr || FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IAccPropServices, liveRegions_.out())))
            return;
    }
    // A plain number owns no memory, so the VARIANT needs no clearing afterwards.
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = Polite;
    liveRegions_->SetHwndProp(status_, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                              LiveSettingProperty, polite);
}

// Each announcement becomes a child of the status with an id of its own. Without a live status
// window nothing is announced.
void Accessibility::announce(std::wstring_view text) noexcept {
    Control* status = find(status_);
    if (status == nullptr)
        return;
    try {
        const LONG id = ++status->lastAnnouncement;
        status->announcements.emplace_back(id, std::wstring(text));
        // Only the latest announcements are kept, and their ids stay as they were: with room for
        // 3, the fourth pushes out id 1 and leaves 2, 3 and 4. An id a reader still holds thus
        // never comes to mean another text.
        if (status->announcements.size() > window::Frontend::KeptAnnouncements)
            status->announcements.pop_front();
        // The status itself needs its mark only once, with the first announcement; every
        // announcement is marked separately.
        if (id == 1)
            markPolite(CHILDID_SELF);
        markPolite(id);
        // Raised last, when the text is stored and marked, so that a reader following the id finds
        // both.
        notify(EVENT_OBJECT_LIVEREGIONCHANGED, status_, id);
    } catch (...) {
        // Out of memory: this announcement is not made.
    }
}

} // namespace ostavrin::win32
