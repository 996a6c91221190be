// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "common_controls.h"
#include "core/texts.h"
#include "win32/unicode.h"

#include <initguid.h>
#include <oleacc.h>

#include <deque>
#include <optional>
#include <utility>

// Windows 8 and later raise it; older screen readers ignore an unknown event.
#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

namespace ostavrin::runtime {

struct Accessibility::Control : std::enable_shared_from_this<Accessibility::Control> {
    HWND window = nullptr; // nullptr once the window is destroyed
    AccessibleRole role = AccessibleRole::Graphic;
    std::optional<std::wstring> name; // none: the window text
    std::wstring description;
    std::wstring keyBinding;
    bool checked = false;
    // The status's latest announcements, as children: their ids, from 1 up.
    std::deque<std::pair<LONG, std::wstring>> announcements;
    LONG lastAnnouncement = 0;
};

namespace {

using Control = Accessibility::Control;

constexpr UINT_PTR SubclassId = 0x4f41; // this file's subclass of each control
constexpr std::size_t KeptAnnouncements = 16;

// The system's accessibility libraries, loaded when a screen reader first
// asks for an object: a program nobody reads pays nothing for them at
// start-up. Kept loaded for the program's life.
class AccessibilityLibraries {
  public:
    static const AccessibilityLibraries& get() {
        static const AccessibilityLibraries libraries;
        return libraries;
    }
    AccessibilityLibraries(const AccessibilityLibraries&) = delete;
    AccessibilityLibraries& operator=(const AccessibilityLibraries&) = delete;
    ~AccessibilityLibraries() {
        for (HMODULE module : {oleacc_, oleaut32_})
            if (module != nullptr)
                FreeLibrary(module);
    }
    bool loaded() const {
        return lresultFromObject != nullptr && createStdAccessibleObject != nullptr &&
               sysAllocStringLen != nullptr;
    }

    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;

  private:
    AccessibilityLibraries()
        : oleacc_(LoadLibraryW(L"oleacc.dll")), oleaut32_(LoadLibraryW(L"oleaut32.dll")) {
        lresultFromObject = function<decltype(lresultFromObject)>(oleacc_, "LresultFromObject");
        createStdAccessibleObject =
            function<decltype(createStdAccessibleObject)>(oleacc_, "CreateStdAccessibleObject");
        sysAllocStringLen = function<decltype(sysAllocStringLen)>(oleaut32_, "SysAllocStringLen");
    }
    template <typename Function> static Function function(HMODULE module, const char* name) {
        if (module == nullptr)
            return nullptr;
        // Through a generic function pointer, as GetProcAddress's callers do.
        return reinterpret_cast<Function>(
            reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

    HMODULE oleacc_;
    HMODULE oleaut32_;
};

const AccessibilityLibraries& libraries() {
    return AccessibilityLibraries::get();
}

VARIANT emptyVariant() {
    VARIANT variant{};
    variant.vt = VT_EMPTY;
    return variant;
}

// Asks a control, from its own thread, to do its default action.
UINT actionMessage() {
    static const UINT message = RegisterWindowMessageW(L"OstavrinAccessibleAction");
    return message;
}

void notify(DWORD event, HWND window, LONG child = CHILDID_SELF) noexcept {
    NotifyWinEvent(event, window, OBJID_CLIENT, child);
}

// An owned reference to a COM object.
template <typename T> class ComPtr {
  public:
    ComPtr() = default;
    explicit ComPtr(T* owned) : object_(owned) {}
    ~ComPtr() {
        if (object_ != nullptr)
            object_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void** out() { return reinterpret_cast<void**>(&object_); }

  private:
    T* object_ = nullptr;
};

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1))));
    return text;
}

// A caption as it reads: "&&" is an ampersand, and a single "&" marks the
// access key, which is given in `key` (0 if none).
std::wstring withoutAccessKey(const std::wstring& caption, wchar_t& key) {
    std::wstring text;
    key = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != L'&' && key == 0)
                key = caption[i];
        }
        text += caption[i];
    }
    return text;
}

// Hands `text` to the caller; an empty text is no text.
HRESULT giveText(const std::wstring& text, BSTR* out) {
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = libraries().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT giveNumber(LONG value, VARIANT* out) {
    *out = emptyVariant();
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

LONG roleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Lamp:
        return ROLE_SYSTEM_RADIOBUTTON;
    case AccessibleRole::Text:
        return ROLE_SYSTEM_TEXT;
    case AccessibleRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Status:
        return ROLE_SYSTEM_STATUSBAR;
    case AccessibleRole::Graphic:
        break;
    }
    return ROLE_SYSTEM_GRAPHIC;
}

// A COM method's body, with no exception let out to the caller.
template <typename Body> HRESULT guarded(Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

// One control's accessible object: what it says is read from its Control
// when asked; the system's proxy of the window answers for its place in the
// window. Once the window is gone, every question fails as disconnected.
class AccessibleObject final : public IAccessible {
  public:
    explicit AccessibleObject(std::shared_ptr<const Control> control)
        : control_(std::move(control)) {
        libraries().createStdAccessibleObject(control_->window, OBJID_CLIENT, IID_IAccessible,
                                              standard_.out());
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: screen readers call the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // What this class answers itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return answer(child, name, [&](const std::wstring* announcement) {
            if (announcement != nullptr)
                return giveText(*announcement, name);
            wchar_t key = 0;
            return giveText(control_->name ? *control_->name
                                           : withoutAccessKey(windowText(control_->window), key),
                            name);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return answer(child, value, [&](const std::wstring* announcement) {
            if (announcement != nullptr || control_->role != AccessibleRole::Text)
                return DISP_E_MEMBERNOTFOUND;
            const HRESULT given = giveText(windowText(control_->window), value);
            if (given == S_FALSE) // an empty box has an empty value
                *value = libraries().sysAllocStringLen(L"", 0);
            return *value != nullptr ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return answer(child, description, [&](const std::wstring* announcement) {
            return giveText(announcement != nullptr ? std::wstring() : control_->description,
                            description);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return answer(child, role, [&](const std::wstring* announcement) {
            return giveNumber(
                announcement != nullptr ? ROLE_SYSTEM_STATICTEXT : roleOf(control_->role), role);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return answer(child, state, [&](const std::wstring* announcement) {
            if (announcement != nullptr)
                return giveNumber(STATE_SYSTEM_READONLY, state);
            return giveNumber(stateOf(control_->window), state);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return answer(child, keys, [&](const std::wstring* announcement) {
            if (announcement != nullptr)
                return giveText({}, keys);
            if (!control_->keyBinding.empty())
                return giveText(control_->keyBinding, keys);
            // Else the access key of a control named by its caption.
            wchar_t key = 0;
            if (!control_->name)
                withoutAccessKey(windowText(control_->window), key);
            if (key == 0)
                return giveText({}, keys);
            return giveText(toUtf16(texts::fill(texts::AccessKeyBinding,
                                                {{"key", toUtf8(std::wstring(1, key))}})),
                            keys);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return answer(child, help, [&](const std::wstring*) { return giveText({}, help); });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return answer(child, action, [&](const std::wstring* announcement) {
            return giveText(announcement != nullptr ? std::wstring() : actionName(), action);
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        int unused = 0;
        return answer(child, &unused, [&](const std::wstring* announcement) -> HRESULT {
            if (announcement != nullptr || actionName().empty())
                return DISP_E_MEMBERNOTFOUND;
            if (!IsWindowEnabled(control_->window))
                return E_FAIL;
            // Done from the window's own loop, after this call has returned.
            return PostMessageW(control_->window, actionMessage(), 0, 0) ? S_OK : E_FAIL;
        });
    }

    // What the system's proxy answers: where the control is and what is
    // around it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return forward([&] { return standard_->get_accParent(parent); });
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return forward([&] { return standard_->get_accChildCount(count); });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return forward([&] { return standard_->get_accChild(child, object); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return forward([&] { return standard_->get_accHelpTopic(file, child, topic); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return forward([&] { return standard_->get_accFocus(focus); });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return forward([&] { return standard_->get_accSelection(selection); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
        return forward([&] { return standard_->accSelect(how, child); });
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        // An announcement is where its status is.
        VARIANT self = emptyVariant();
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        (void)child;
        return forward([&] { return standard_->accLocation(left, top, width, height, self); });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return forward([&] { return standard_->accNavigate(direction, start, end); });
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return forward([&] { return standard_->accHitTest(x, y, child); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return forward([&] { return standard_->put_accValue(child, value); });
    }

  private:
    ~AccessibleObject() = default; // only by Release

    bool connected() const { return control_->window != nullptr && IsWindow(control_->window); }

    // Runs `body` for CHILDID_SELF (given nullptr) or for one of the status's
    // announcements (given its text); any other child is refused.
    template <typename Out, typename Body> HRESULT answer(VARIANT child, Out* out, Body body) {
        if (out == nullptr)
            return E_POINTER;
        if (!connected())
            return RPC_E_DISCONNECTED;
        return guarded([&]() -> HRESULT {
            if (child.vt == VT_EMPTY || (child.vt == VT_I4 && child.lVal == CHILDID_SELF))
                return body(nullptr);
            if (child.vt != VT_I4)
                return E_INVALIDARG;
            for (const auto& [id, text] : control_->announcements)
                if (id == child.lVal)
                    return body(&text);
            return E_INVALIDARG;
        });
    }

    template <typename Call> HRESULT forward(Call call) {
        if (!connected())
            return RPC_E_DISCONNECTED;
        if (!standard_)
            return E_NOTIMPL;
        return call();
    }

    LONG stateOf(HWND window) const {
        LONG state = 0;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
        if (style & WS_TABSTOP)
            state |= STATE_SYSTEM_FOCUSABLE;
        if (GetFocus() == window)
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowEnabled(window))
            state |= STATE_SYSTEM_UNAVAILABLE;
        if (!IsWindowVisible(window))
            state |= STATE_SYSTEM_INVISIBLE;
        if (control_->role == AccessibleRole::Lamp && control_->checked)
            state |= STATE_SYSTEM_CHECKED;
        if (control_->role == AccessibleRole::Text && (style & ES_READONLY))
            state |= STATE_SYSTEM_READONLY;
        if (control_->role == AccessibleRole::Status || control_->role == AccessibleRole::Graphic)
            state |= STATE_SYSTEM_READONLY;
        return state;
    }

    std::wstring actionName() const {
        switch (control_->role) {
        case AccessibleRole::Lamp:
            return toUtf16(texts::CheckAction);
        case AccessibleRole::PushButton:
            return toUtf16(texts::PressAction);
        default:
            return {};
        }
    }

    LONG references_ = 1;
    std::shared_ptr<const Control> control_;
    ComPtr<IAccessible> standard_;
};

LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR data) noexcept {
    auto* control = reinterpret_cast<Control*>(data);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT &&
        libraries().loaded()) {
        try {
            // COM's own ownership: the object deletes itself on its last
            // Release; LresultFromObject holds it for the caller.
            auto* object = new AccessibleObject(control->shared_from_this());
            const LRESULT answer = libraries().lresultFromObject(IID_IAccessible, wParam, object);
            object->Release();
            return answer;
        } catch (...) {
            // Out of memory: the system's own answer.
        }
    }
    if (message == actionMessage()) {
        if (!IsWindowEnabled(window))
            return 0;
        if (control->role == AccessibleRole::Lamp)
            SetFocus(window); // lights it, as a click does
        else if (control->role == AccessibleRole::PushButton)
            SendMessageW(window, BM_CLICK, 0, 0);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        control->window = nullptr;
        removeWindowSubclass(window, subclassProc, id);
        return defSubclassProc(window, message, wParam, lParam);
    }
    const LRESULT result = defSubclassProc(window, message, wParam, lParam);
    switch (message) {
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

Accessibility::~Accessibility() {
    for (const auto& [window, control] : controls_)
        if (control->window != nullptr) {
            removeWindowSubclass(window, subclassProc, SubclassId);
            control->window = nullptr;
        }
}

Accessibility::Control* Accessibility::find(HWND control) noexcept {
    const auto found = controls_.find(control);
    if (found == controls_.end() || found->second->window != control)
        return nullptr;
    return found->second.get();
}

void Accessibility::expose(HWND window, AccessibleRole role) noexcept {
    if (window == nullptr)
        return;
    try {
        auto control = std::make_shared<Control>();
        control->window = window;
        control->role = role;
        if (Control* old = find(window)) {
            removeWindowSubclass(window, subclassProc, SubclassId);
            old->window = nullptr;
        }
        if (!setWindowSubclass(window, subclassProc, SubclassId,
                               reinterpret_cast<DWORD_PTR>(control.get())))
            return;
        controls_[window] = std::move(control);
    } catch (...) {
        // Out of memory: the control keeps what the system reports for it.
    }
}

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

void Accessibility::setName(HWND window, std::wstring_view name) noexcept {
    Control* control = find(window);
    if (control == nullptr || (control->name && *control->name == name))
        return;
    try {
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

void Accessibility::setChecked(HWND window, bool checked) noexcept {
    Control* control = find(window);
    if (control == nullptr || control->checked == checked)
        return;
    control->checked = checked;
    notify(EVENT_OBJECT_STATECHANGE, window);
}

void Accessibility::setKeyBinding(HWND window, std::wstring_view keys) noexcept {
    Control* control = find(window);
    if (control == nullptr || control->keyBinding == keys)
        return;
    try {
        control->keyBinding = std::wstring(keys);
    } catch (...) {
    }
}

void Accessibility::announce(std::wstring_view text) noexcept {
    Control* status = find(status_);
    if (status == nullptr)
        return;
    try {
        const LONG id = ++status->lastAnnouncement;
        status->announcements.emplace_back(id, std::wstring(text));
        if (status->announcements.size() > KeptAnnouncements)
            status->announcements.pop_front();
        notify(EVENT_OBJECT_LIVEREGIONCHANGED, status_, id);
    } catch (...) {
        // Out of memory: this announcement is not made.
    }
}

} // namespace ostavrin::runtime
