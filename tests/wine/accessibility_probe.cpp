// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
//
// Reads the running Ostavrin.exe as a Windows screen reader does, from a
// second process: every control of its window through
// AccessibleObjectFromWindow, then the events it raises (SetWinEventHook,
// out of context) while the probe works the controls through their default
// actions. Prints what it read, one line each, and exits 1 if that differs
// from the tables below.
//   accessibility_probe.exe

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include "msaa_reading.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

namespace {

// Every child window's object, in stacking order: role, name, state,
// description, value, key binding, as Wine's oleacc names roles and states
// (its "text" is ROLE_SYSTEM_TEXT, which Windows calls "editable text").
struct ObjectRow {
    const wchar_t* role;
    const wchar_t* name;
    const wchar_t* state;
    const wchar_t* description;
    const wchar_t* value;
    const wchar_t* keys;
};
const ObjectRow Tree[] = {
    {L"radio button", L"Green lamp", L"focused, checked, focusable", L"", L"", L""},
    {L"radio button", L"Yellow lamp", L"focusable", L"", L"", L""},
    {L"radio button", L"Red lamp", L"focusable", L"", L"", L""},
    {L"grouping", L"Signal housing", L"", L"", L"", L""},
    {L"text", L"Green duration (ms)", L"focusable",
     L"From 0 to 2147483647 ms; 0 holds the green phase (Alt+G)", L"3000", L"Alt+G"},
    {L"text", L"Yellow duration (ms)", L"focusable",
     L"From 0 to 2147483647 ms; 0 holds the yellow phase (Alt+Y)", L"500", L"Alt+Y"},
    {L"text", L"Red duration (ms)", L"focusable",
     L"From 0 to 2147483647 ms; 0 holds the red phase (Alt+R)", L"1500", L"Alt+R"},
    {L"push button", L"Start Timer", L"focusable", L"", L"", L"Alt+S"},
    // Where the announcements are made.
    {L"status bar", L"Stopped on green", L"read only", L"", L"", L""},
};

// The steps, in order: the default action of the control named, then the
// events expected from it, as "kind: name[: what]" (the status is named by
// the signal's state; the announcements are its live region's children). A
// row whose `required` is false is printed when seen but not yet asked for.
struct EventRow {
    const wchar_t* line;
    bool required;
};
struct Step {
    const wchar_t* control; // whose default action
    std::vector<EventRow> events;
};
const Step Steps[] = {
    // Checking the red lamp lights it, as a click does; green goes off.
    {L"Red lamp",
     {
         {L"focus: Red lamp", true},
         {L"state change: Red lamp: focused, checked, focusable", true},
         {L"state change: Green lamp: focusable", true},
         {L"name change: Stopped on red", true},
     }},
    // Red runs its 1500 ms, then green is lit.
    {L"Start Timer",
     {
         {L"name change: Stop Timer", true},
         {L"live region: Signal started on red", true},
         {L"name change: Running: red", true},
         {L"live region: Green", true},
         {L"state change: Green lamp: unavailable, checked, focusable", true},
         {L"name change: Running: green", true},
     }},
    {L"Stop Timer",
     {
         {L"name change: Start Timer", true},
         {L"live region: Signal stopped on green", true},
         {L"name change: Stopped on green", true},
     }},
};

constexpr DWORD StepTimeoutMs = 6000;

template <typename T> class ComPtr {
  public:
    ComPtr() = default;
    ~ComPtr() {
        if (object_ != nullptr)
            object_->Release();
    }
    ComPtr(ComPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr& operator=(ComPtr&&) = delete;
    T* operator->() const { return object_; }
    T** out() { return &object_; }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    T* object_ = nullptr;
};

struct Variant {
    Variant() { VariantInit(&value); }
    ~Variant() { VariantClear(&value); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    VARIANT value;
};

struct Read {
    std::wstring role, name, state, description, value, keys;
};

std::wstring roleText(IAccessible* object, VARIANT child) {
    Variant role;
    if (FAILED(object->get_accRole(child, &role.value)) || role.value.vt != VT_I4)
        return L"?";
    wchar_t buffer[128] = {};
    GetRoleTextW(static_cast<DWORD>(role.value.lVal), buffer, 128);
    return buffer;
}

std::wstring stateText(IAccessible* object, VARIANT child) {
    Variant state;
    if (FAILED(object->get_accState(child, &state.value)) || state.value.vt != VT_I4)
        return L"?";
    std::wstring out;
    for (DWORD bit = 1; bit != 0; bit <<= 1) {
        if ((static_cast<DWORD>(state.value.lVal) & bit) == 0)
            continue;
        wchar_t buffer[128] = {};
        GetStateTextW(bit, buffer, 128);
        out += (out.empty() ? L"" : L", ") + std::wstring(buffer);
    }
    return out;
}

Read read(IAccessible* object, VARIANT child) {
    return {
        roleText(object, child),
        text([&](BSTR* out) { return object->get_accName(child, out); }),
        stateText(object, child),
        text([&](BSTR* out) { return object->get_accDescription(child, out); }),
        text([&](BSTR* out) { return object->get_accValue(child, out); }),
        text([&](BSTR* out) { return object->get_accKeyboardShortcut(child, out); }),
    };
}

struct RawEvent {
    DWORD event;
    HWND window;
    LONG object, child;
};
std::deque<RawEvent> pending;
HWND programWindow = nullptr; // the program's main window

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    if (object == OBJID_CLIENT)
        pending.push_back({event, window, object, child});
}

// One event as a line of the table, or "" for events the table has no kind for.
std::wstring describe(const RawEvent& raw) {
    const wchar_t* kind = nullptr;
    switch (raw.event) {
    case EVENT_OBJECT_FOCUS:
        kind = L"focus";
        break;
    case EVENT_OBJECT_NAMECHANGE:
        kind = L"name change";
        break;
    case EVENT_OBJECT_DESCRIPTIONCHANGE:
        kind = L"description change";
        break;
    case EVENT_OBJECT_STATECHANGE:
        kind = L"state change";
        break;
    case EVENT_OBJECT_LIVEREGIONCHANGED:
        kind = L"live region";
        break;
    default:
        return {};
    }
    // Another window's, such as the report's as it closes (gone by the
    // time the event is read).
    if (raw.window != programWindow && !IsChild(programWindow, raw.window))
        return std::wstring(kind) + L" elsewhere";
    ComPtr<IAccessible> object;
    Variant child;
    if (FAILED(AccessibleObjectFromEvent(raw.window, static_cast<DWORD>(raw.object),
                                         static_cast<DWORD>(raw.child), object.out(),
                                         &child.value)) ||
        !object)
        return std::wstring(kind) + L": (unreadable)";
    const Read seen = read(object.operator->(), child.value);
    std::wstring line = std::wstring(kind) + L": " + seen.name;
    if (raw.event == EVENT_OBJECT_DESCRIPTIONCHANGE)
        line += L": " + seen.description;
    else if (raw.event == EVENT_OBJECT_STATECHANGE)
        line += L": " + seen.state;
    return line;
}

// Takes the thread's messages and the hook's events for up to `ms`, or
// until `done` says so; returns the lines of the events seen.
template <typename Done> void pump(DWORD ms, std::vector<std::wstring>& seen, Done done) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        while (!pending.empty()) {
            const RawEvent raw = pending.front();
            pending.pop_front();
            if (std::wstring line = describe(raw); !line.empty()) {
                print(L"event " + line);
                seen.push_back(std::move(line));
            }
        }
        if (done())
            return;
    }
}

bool contains(const std::vector<std::wstring>& lines, const std::wstring& line) {
    for (const std::wstring& seen : lines)
        if (seen == line)
            return true;
    return false;
}

int failures = 0;
void fail(const std::wstring& why) {
    ++failures;
    std::fprintf(stderr, "accessibility_probe: FAIL: %s\n", utf8(why).c_str());
}

void expectEqual(const wchar_t* what, const std::wstring& name, const std::wstring& seen,
                 const wchar_t* want) {
    if (seen != want)
        fail(name + L": " + what + L" is '" + seen + L"', expected '" + want + L"'");
}

} // namespace

int wmain() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 2;
    HWND window = nullptr;
    for (int i = 0; i < 200 && window == nullptr; ++i) {
        window = FindWindowW(L"OstavrinStoplight", L"Brannok's Stoplight");
        if (window == nullptr)
            Sleep(50);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "accessibility_probe: no window\n");
        return 1;
    }
    programWindow = window;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_LIVEREGIONCHANGED,
                                         nullptr, onEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr)
        fail(L"SetWinEventHook failed");

    // The objects, in stacking order, kept for their default actions.
    std::vector<std::pair<std::wstring, ComPtr<IAccessible>>> objects;
    std::size_t row = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT), ++row) {
        ComPtr<IAccessible> object;
        if (FAILED(AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                              IID_IAccessible,
                                              reinterpret_cast<void**>(object.out()))) ||
            !object) {
            fail(L"child " + std::to_wstring(row) + L" has no accessible object");
            continue;
        }
        const Read seen = read(object.operator->(), self());
        print(L"object " + seen.role + L" | " + seen.name + L" | " + seen.state + L" | " +
              seen.description + L" | " + seen.value + L" | " + seen.keys);
        if (row < std::size(Tree)) {
            const ObjectRow& want = Tree[row];
            expectEqual(L"name", seen.name, seen.name, want.name);
            expectEqual(L"role", seen.name, seen.role, want.role);
            expectEqual(L"state", seen.name, seen.state, want.state);
            expectEqual(L"description", seen.name, seen.description, want.description);
            expectEqual(L"value", seen.name, seen.value, want.value);
            expectEqual(L"key binding", seen.name, seen.keys, want.keys);
        }
        objects.emplace_back(seen.name, std::move(object));
    }
    if (row != std::size(Tree))
        fail(L"the window has " + std::to_wstring(row) + L" children, expected " +
             std::to_wstring(std::size(Tree)));

    // The housing holds the lamps, from its top down, and is their parent.
    for (auto& [name, object] : objects) {
        if (name != L"Signal housing")
            continue;
        LONG count = 0;
        object->get_accChildCount(&count);
        std::wstring members;
        for (LONG i = 1; i <= count; ++i) {
            VARIANT child = self();
            child.lVal = i;
            ComPtr<IDispatch> dispatch;
            ComPtr<IAccessible> member;
            if (FAILED(object->get_accChild(child, dispatch.out())) || !dispatch ||
                FAILED(dispatch->QueryInterface(IID_IAccessible,
                                                reinterpret_cast<void**>(member.out())))) {
                members += L"(unreadable) ";
                continue;
            }
            ComPtr<IDispatch> parent;
            ComPtr<IAccessible> parentObject;
            std::wstring parentName;
            if (SUCCEEDED(member->get_accParent(parent.out())) && parent &&
                SUCCEEDED(parent->QueryInterface(IID_IAccessible,
                                                 reinterpret_cast<void**>(parentObject.out()))))
                parentName =
                    text([&](BSTR* out) { return parentObject->get_accName(self(), out); });
            members += text([&](BSTR* out) { return member->get_accName(self(), out); }) +
                       L" (in " + parentName + L") ";
        }
        print(L"group Signal housing: " + members);
        expectEqual(L"members", name, members,
                    L"Red lamp (in Signal housing) Yellow lamp (in Signal housing) Green lamp (in "
                    L"Signal housing) ");
    }

    for (const Step& step : Steps) {
        // The button is found by the caption it has now.
        IAccessible* target = nullptr;
        for (auto& [name, object] : objects) {
            const std::wstring now =
                text([&](BSTR* out) { return object->get_accName(self(), out); });
            if (now == step.control)
                target = object.operator->();
        }
        if (target == nullptr) {
            fail(std::wstring(L"no control named ") + step.control);
            break;
        }
        print(std::wstring(L"action ") + step.control);
        std::vector<std::wstring> seen;
        if (FAILED(target->accDoDefaultAction(self())))
            fail(std::wstring(L"the default action of ") + step.control + L" failed");
        const auto allRequired = [&] {
            for (const EventRow& event : step.events)
                if (event.required && !contains(seen, event.line))
                    return false;
            return true;
        };
        pump(StepTimeoutMs, seen, allRequired);
        pump(300, seen, [] { return false; }); // what follows at once
        for (const EventRow& event : step.events) {
            if (contains(seen, event.line))
                print(std::wstring(L"seen ") + event.line);
            else if (event.required)
                fail(std::wstring(L"after ") + step.control + L": no event '" + event.line + L"'");
            else
                print(std::wstring(L"not yet required, not seen: ") + event.line);
        }
    }
    // A bad green duration: the start is reported, and dismissing the report
    // gives the focus straight to the green box, with one focus event in the
    // window.
    HWND green = nullptr;
    for (auto& [name, object] : objects)
        if (name == L"Green duration (ms)")
            WindowFromAccessibleObject(object.operator->(), &green);
    for (auto& [name, object] : objects)
        if (name == L"Start Timer" && green != nullptr) {
            SendMessageW(green, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
            print(L"action Start Timer, the green box holding x");
            object->accDoDefaultAction(self());
        }
    HWND report = nullptr;
    std::vector<std::wstring> seen;
    pump(StepTimeoutMs, seen, [&] {
        report = FindWindowW(nullptr, L"Brannok's Stoplight: bad duration");
        return report != nullptr;
    });
    if (report == nullptr) {
        fail(L"no report of the bad green duration");
    } else {
        pump(500, seen, [] { return false; }); // the report settles
        seen.clear();
        print(L"action OK");
        PostMessageW(report, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        pump(StepTimeoutMs, seen, [&] { return contains(seen, L"focus: Green duration (ms)"); });
        pump(500, seen, [] { return false; });
        std::wstring focus;
        for (const std::wstring& line : seen)
            if (line.starts_with(L"focus: "))
                focus += line + L"; ";
        expectEqual(L"focus events after the report", L"the report", focus,
                    L"focus: Green duration (ms); ");
    }

    if (hook != nullptr)
        UnhookWinEvent(hook);
    objects.clear();
    CoUninitialize();
    return failures == 0 ? 0 : 1;
}
