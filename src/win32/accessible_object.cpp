// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessible_object.h"
#include "win32/core_names.h"

// Defines the interfaces' ids in this file.
#include <initguid.h>
#include <oleacc.h>

#include "accessibility_libraries.h"
#include "com_ptr.h"
#include "core/access_key.h"
#include "core/texts.h"
#include "win32/unicode.h"

namespace ostavrin::win32 {

namespace {

using Control = Accessibility::Control;

// A variant that owns nothing, so clearing it frees nothing.
VARIANT emptyVariant() {
    VARIANT variant{};
    variant.vt = VT_EMPTY;
    return variant;
}

std::wstring windowText(HWND window) {
    // The length leaves out the terminator, while the count given to GetWindowTextW includes it:
    // for a text of 5 characters the string has size 5 and the count is 6, the sixth landing on
    // the string's own terminator.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
    // Cut to what was really copied, since the reported length may be larger than the text; a
    // failed read returns 0 and gives an empty string.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1))));
    return text;
}

// A control's caption as it reads, with the access key it marks.
window::ReadCaption captionOf(HWND window) {
    return window::readCaption(toUtf8(windowText(window)));
}

// Hands `text` to the caller; an empty text is no text.
HRESULT giveText(const std::wstring& text, BSTR* out) {
    *out = nullptr;
    // S_FALSE passes a SUCCEEDED test, so a caller has to look at the pointer, which stays null.
    if (text.empty())
        return S_FALSE;
    *out = libraries().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // The string now belongs to the caller, who frees it with SysFreeString.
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
    case AccessibleRole::Group:
        return ROLE_SYSTEM_GROUPING;
    case AccessibleRole::Graphic:
        break;
    }
    // The switch has no default, so a compiler can warn when a new role is not handled; until it
    // is, such a role reads as a graphic.
    return ROLE_SYSTEM_GRAPHIC;
}

// A COM method's body, with no exception let out to the caller.
template <typename Body> HRESULT guarded(Body body) noexcept {
    // The bodies build strings, so running out of memory is the failure to expect; any other
    // exception is reported as the same code.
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
    // Sharing the Control keeps its data readable after the window has gone. The call's result is
    // not looked at: without a proxy, forward answers E_NOTIMPL while the answers given by this
    // class go on working.
    explicit AccessibleObject(std::shared_ptr<const Control> control)
        : control_(std::move(control)) {
        libraries().createStdAccessibleObject(control_->window, OBJID_CLIENT, IID_IAccessible,
                                              standard_.out());
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        // One pointer serves all three ids, because IAccessible derives from IDispatch and that
        // from IUnknown.
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out is a new reference, which its receiver has to release.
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
        // The count is kept in a local because the object, and references_ with it, may be deleted
        // before the return.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: screen readers call the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        // Zero tells a client that there is no type information, in line with the three methods
        // below.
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
            // A name that was set to an empty text still counts as set: the result is then no
            // name, and the caption is not used in its place.
            return giveText(
                control_->name ? *control_->name : toUtf16(captionOf(control_->window).text), name);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return answer(child, value, [&](const std::wstring* announcement) {
            // Only a text control has a value; for the rest the property is reported as not
            // supported, which differs from an empty value.
            if (announcement != nullptr || control_->role != AccessibleRole::Text)
                return DISP_E_MEMBERNOTFOUND;
            const HRESULT given = giveText(windowText(control_->window), value);
            if (given == S_FALSE) // an empty box has an empty value
                *value = libraries().sysAllocStringLen(L"", 0);
            // Tests the pointer rather than `given`, so that S_FALSE turned into an empty string
            // becomes S_OK and a failed allocation on either path is reported.
            return *value != nullptr ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return answer(child, description, [&](const std::wstring* announcement) {
            // The empty text makes giveText answer S_FALSE: an announcement has no description.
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
            // A binding that was set wins over the caption's access key; with neither, the answer
            // is S_FALSE and no string.
            if (!control_->keyBinding.empty())
                return giveText(control_->keyBinding, keys);
            // Else the access key of a control named by its caption.
            const std::string key =
                control_->name ? std::string() : captionOf(control_->window).key;
            if (key.empty())
                return giveText({}, keys);
            return giveText(toUtf16(texts::fill(texts::AccessKeyBinding, {{"key", key}})), keys);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        // There is never any help text, but answer still refuses a null pointer, a lost window and
        // an unknown child.
        return answer(child, help, [&](const std::wstring*) { return giveText({}, help); });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return answer(child, action, [&](const std::wstring* announcement) {
            return giveText(announcement != nullptr ? std::wstring() : actionName(), action);
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // This method has no out parameter, yet answer refuses a null one, so it is given the
        // address of a dummy.
        int unused = 0;
        return answer(child, &unused, [&](const std::wstring* announcement) -> HRESULT {
            // Tests the same actionName that get_accDefaultAction reports, so a control does an
            // action exactly when it names one: lamps and push buttons.
            if (announcement != nullptr || actionName().empty())
                return DISP_E_MEMBERNOTFOUND;
            if (!IsWindowEnabled(control_->window))
                return E_FAIL;
            // Done from the window's own loop, after this call has returned.
            return PostMessageW(control_->window, accessibleActionMessage(), 0, 0) ? S_OK : E_FAIL;
        });
    }

    // What the system's proxy answers: where the control is and what is
    // around it.
    // A group's members are its children, and it is their parent.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        // A null pointer or a lost window falls through to forward, which reports the lost window
        // as disconnected.
        if (control_->group != nullptr && parent != nullptr && connected())
            return clientObject(control_->group, parent);
        return forward([&] { return standard_->get_accParent(parent); });
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (control_->role == AccessibleRole::Group && count != nullptr && connected()) {
            *count = static_cast<LONG>(control_->members.size());
            return S_OK;
        }
        return forward([&] { return standard_->get_accChildCount(count); });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (control_->role == AccessibleRole::Group && object != nullptr && connected()) {
            *object = nullptr;
            const auto& members = control_->members;
            // Child ids count from 1 and the vector from 0. With three members, id 1 gives
            // members[0] and id 3 gives members[2], while 0 (CHILDID_SELF) and 4 are refused.
            if (child.vt != VT_I4 || child.lVal < 1 ||
                child.lVal > static_cast<LONG>(members.size()))
                return E_INVALIDARG;
            return clientObject(members[static_cast<std::size_t>(child.lVal - 1)], object);
        }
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
        // The caller's id is dropped, as the ids of announcements exist only in the Control and
        // mean nothing to the proxy. Even an id that no announcement has gets the control's own
        // rectangle.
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
    // Names come from the Control or the caption, so a client cannot set one.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return forward([&] { return standard_->put_accValue(child, value); });
    }

  private:
    ~AccessibleObject() = default; // only by Release

    // Both tests count: Windows reuses handles, so IsWindow alone could accept another window
    // under the old value, and it also catches a handle that has not been cleared yet.
    bool connected() const { return control_->window != nullptr && IsWindow(control_->window); }

    // Runs `body` for CHILDID_SELF (given nullptr) or for one of the status's
    // announcements (given its text); any other child is refused.
    template <typename Out, typename Body> HRESULT answer(VARIANT child, Out* out, Body body) {
        // Out pointer, window and child are checked in this order, so the bodies can write to
        // `out` and use the window without testing either again.
        if (out == nullptr)
            return E_POINTER;
        if (!connected())
            return RPC_E_DISCONNECTED;
        return guarded([&]() -> HRESULT {
            if (child.vt == VT_EMPTY || (child.vt == VT_I4 && child.lVal == CHILDID_SELF))
                return body(nullptr);
            if (child.vt != VT_I4)
                return E_INVALIDARG;
            // Ids are matched by value, not by position: with announcements 4 and 5 held, child 5
            // gets its text and child 3 gets E_INVALIDARG.
            for (const auto& [id, text] : control_->announcements)
                if (id == child.lVal)
                    return body(&text);
            return E_INVALIDARG;
        });
    }

    // Out pointers reach the proxy just as the caller gave them; only the window and the proxy
    // itself are checked here.
    template <typename Call> HRESULT forward(Call call) {
        if (!connected())
            return RPC_E_DISCONNECTED;
        if (!standard_)
            return E_NOTIMPL;
        return call();
    }

    // Asks the window itself, through WM_GETOBJECT, so an exposed control answers with its own
    // AccessibleObject and not the bare system proxy. The caller owns the reference it gets.
    static HRESULT clientObject(HWND window, IDispatch** object) {
        *object = nullptr;
        const auto fromWindow = libraries().accessibleObjectFromWindow;
        // Checked here because AccessibilityLibraries::loaded does not require this function.
        if (fromWindow == nullptr)
            return E_NOTIMPL;
        return fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                          reinterpret_cast<void**>(object));
    }

    // Read afresh on each call by adding up flags: a lit lamp with WS_TABSTOP that has the focus,
    // enabled and visible, gives FOCUSABLE, FOCUSED and CHECKED together.
    LONG stateOf(HWND window) const {
        LONG state = 0;
        // A group is no control of its own: it takes no focus, nor is it
        // shown as disabled or read-only.
        if (control_->role == AccessibleRole::Group)
            return IsWindowVisible(window) ? 0 : STATE_SYSTEM_INVISIBLE;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
        if (style & WS_TABSTOP)
            state |= STATE_SYSTEM_FOCUSABLE;
        // GetFocus knows only the calling thread's focus, so this must run on the thread that owns
        // the window.
        if (GetFocus() == window)
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowEnabled(window))
            state |= STATE_SYSTEM_UNAVAILABLE;
        // Also true when the control itself is shown but a parent window is hidden.
        if (!IsWindowVisible(window))
            state |= STATE_SYSTEM_INVISIBLE;
        if (control_->role == AccessibleRole::Lamp && control_->checked)
            state |= STATE_SYSTEM_CHECKED;
        // The role is tested first because ES_READONLY is a style of edit controls, and the same
        // bit can mean something else in another window class.
        if (control_->role == AccessibleRole::Text && (style & ES_READONLY))
            state |= STATE_SYSTEM_READONLY;
        if (control_->role == AccessibleRole::Status || control_->role == AccessibleRole::Graphic)
            state |= STATE_SYSTEM_READONLY;
        return state;
    }

    std::wstring actionName() const {
        // A lamp is pressed as the button is, by the same name on every
        // desktop: a press lights it.
        switch (control_->role) {
        case AccessibleRole::Lamp:
        case AccessibleRole::PushButton:
            return toUtf16(texts::PressAction);
        default:
            return {};
        }
    }

    // Starts at 1 for the creator's own reference, which answerForClient gives up.
    LONG references_ = 1;
    std::shared_ptr<const Control> control_;
    ComPtr<IAccessible> standard_;
};

} // namespace

// A registered message has the same number wherever this string is registered in the session, and
// its range lies above WM_USER and WM_APP, so it cannot clash with a control's private messages.
UINT accessibleActionMessage() {
    static const UINT message = RegisterWindowMessageW(L"OstavrinAccessibleAction");
    return message;
}

LRESULT answerForClient(const std::shared_ptr<const Control>& control, WPARAM wParam) noexcept {
    try {
        // COM's own ownership: the object deletes itself on its last
        // Release; LresultFromObject holds it for the caller.
        auto* object = new AccessibleObject(control);
        // Needs the wParam that came with WM_GETOBJECT, and its result is what the window
        // procedure must return for that message.
        const LRESULT answer = libraries().lresultFromObject(IID_IAccessible, wParam, object);
        // Drops the creator's reference. On success the system holds its own and the object lives
        // on; if it took none, the count goes from 1 to 0 and the object is deleted here.
        object->Release();
        return answer;
    } catch (...) {
        return 0; // out of memory
    }
}

} // namespace ostavrin::win32
