// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "win32_controls.h"

#include "common_controls.h"
#include "core/runtime_error.h"
#include "lamp_window.h"
#include "unicode.h"

#include <algorithm>
#include <memory>

namespace ostavrin::runtime {

namespace {
HWND existing(HWND window, const std::string& name, const char* member) {
    if (!IsWindow(window))
        throw RuntimeError(ErrorKind::ControlFailed, name, member, {});
    return window;
}

void enable(HWND window, bool enabled) {
    EnableWindow(window, enabled ? TRUE : FALSE);
}

// Wine's button asks to be told of hovering after 1 ms and of leaving, and
// Wine then reads the pointer every millisecond for as long as it rests on
// the button: about 1,100 wake-ups a second, running or stopped. The button
// is made hot at once instead, and its leaving is watched at the system's
// hover time. Wine watches for leaving by reading the pointer at that
// interval, for as long as it rests there: once the pointer has rested on
// the button for RestingMs, the watch ends, and the button leaves its hot
// look when the pointer next moves on another of the thread's windows
// (see followPointer).
constexpr UINT_PTR HoverSubclassId = 0x4f42;
constexpr DWORD FastestCalmTracking = 100; // ms; polling faster than this is replaced
constexpr UINT_PTR RestingTimerId = 0x4f44;
constexpr UINT RestingMs = 500;

// The button that is hot with no watch on the pointer leaving it.
HWND restingButton = nullptr;

void stopLeaveWatch(HWND button) {
    TRACKMOUSEEVENT tracking{};
    tracking.cbSize = sizeof tracking;
    tracking.dwFlags = TME_QUERY;
    if (!TrackMouseEvent(&tracking) || tracking.hwndTrack != button ||
        (tracking.dwFlags & TME_LEAVE) == 0)
        return;
    TRACKMOUSEEVENT cancel{};
    cancel.cbSize = sizeof cancel;
    cancel.dwFlags = TME_CANCEL | TME_LEAVE;
    cancel.hwndTrack = button;
    TrackMouseEvent(&cancel);
    restingButton = button;
}

LRESULT CALLBACK calmHoverTracking(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR) noexcept {
    if (message == WM_TIMER && wParam == RestingTimerId) {
        KillTimer(button, RestingTimerId);
        stopLeaveWatch(button);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        removeWindowSubclass(button, calmHoverTracking, id);
        if (restingButton == button)
            restingButton = nullptr;
    }
    const LRESULT result = defSubclassProc(button, message, wParam, lParam);
    if (message != WM_MOUSEMOVE)
        return result;
    SetTimer(button, RestingTimerId, RestingMs, nullptr); // again from each move
    TRACKMOUSEEVENT tracking{};
    tracking.cbSize = sizeof tracking;
    tracking.dwFlags = TME_QUERY;
    if (!TrackMouseEvent(&tracking) || tracking.hwndTrack != button ||
        (tracking.dwFlags & TME_HOVER) == 0 || tracking.dwHoverTime >= FastestCalmTracking)
        return result;
    TRACKMOUSEEVENT calm{};
    calm.cbSize = sizeof calm;
    calm.dwFlags = TME_LEAVE;
    calm.hwndTrack = button;
    calm.dwHoverTime = HOVER_DEFAULT;
    TrackMouseEvent(&calm);
    PostMessageW(button, WM_MOUSEHOVER, wParam, lParam);
    return result;
}

// A tooltip looks whether the pointer has left the tool it was last on at
// its reshow interval, even once its tip has gone, for as long as the
// pointer rests there. Told, once its tip has gone, that the pointer is off
// its tools, it stops; its tip shows again, as before, when the pointer
// next moves on a tool.
constexpr UINT_PTR QuietTipSubclassId = 0x4f45;

UINT tipGoneMessage() {
    static const UINT message = RegisterWindowMessageW(L"OstavrinTipGone");
    return message;
}

LRESULT CALLBACK quietOnceGone(HWND tips, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR) noexcept {
    if (message == tipGoneMessage() && message != 0) {
        if (HWND owner = GetWindow(tips, GW_OWNER); owner != nullptr && !IsWindowVisible(tips)) {
            MSG off{};
            off.hwnd = owner; // not a tool: its tools are its controls
            off.message = WM_MOUSEMOVE;
            off.time = static_cast<DWORD>(GetMessageTime());
            GetCursorPos(&off.pt);
            defSubclassProc(tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&off));
        }
        return 0;
    }
    if (message == WM_NCDESTROY)
        removeWindowSubclass(tips, quietOnceGone, id);
    const LRESULT result = defSubclassProc(tips, message, wParam, lParam);
    // After the tooltip's own handling of what hid it.
    if (message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW) != 0)
        PostMessageW(tips, tipGoneMessage(), 0, 0);
    return result;
}

// A single-line edit draws its line at the top of its client area. The
// client area is narrowed here to the line's height, centred in the box, and
// the strips above and below it are painted in the box's background and
// count as its client area for the mouse.
constexpr UINT_PTR CentreSubclassId = 0x4f43;

struct CentredStrips {
    int above = 0, below = 0; // pixels taken from the client area
    int line = 0;             // the height of the line they centre
};

int lineHeight(HWND edit) {
    HDC dc = GetDC(edit);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(edit, dc);
    return metrics.tmHeight;
}

// The client area with the strips, in `edit`'s window coordinates or, with
// `onScreen`, in screen coordinates.
RECT innerArea(HWND edit, const CentredStrips& strips, bool onScreen) {
    RECT inner{};
    GetClientRect(edit, &inner);
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&inner), 2);
    if (!onScreen) {
        RECT window{};
        GetWindowRect(edit, &window);
        OffsetRect(&inner, -window.left, -window.top);
    }
    inner.top -= strips.above;
    inner.bottom += strips.below;
    return inner;
}

void paintStrips(HWND edit, const CentredStrips& strips) {
    if (strips.above == 0 && strips.below == 0)
        return;
    HDC dc = GetWindowDC(edit);
    if (dc == nullptr)
        return;
    const auto style = GetWindowLongPtrW(edit, GWL_STYLE);
    const bool editable = IsWindowEnabled(edit) && (style & ES_READONLY) == 0;
    // The brush the box's own background is painted with.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(edit), editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    if (brush == nullptr)
        brush = GetSysColorBrush(editable ? COLOR_WINDOW : COLOR_BTNFACE);
    const RECT inner = innerArea(edit, strips, false);
    RECT above = inner;
    above.bottom = above.top + strips.above;
    RECT below = inner;
    below.top = below.bottom - strips.below;
    FillRect(dc, &above, brush);
    FillRect(dc, &below, brush);
    ReleaseDC(edit, dc);
}

void placeLineAgain(HWND edit) {
    SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Asks a centred edit for the height inside its border.
UINT boxHeightMessage() {
    static const UINT message = RegisterWindowMessageW(L"OstavrinTextBoxHeight");
    return message;
}

LRESULT CALLBACK centreText(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR data) noexcept {
    auto* strips = reinterpret_cast<CentredStrips*>(data);
    if (message == boxHeightMessage() && message != 0) {
        RECT client{};
        GetClientRect(edit, &client);
        return client.bottom - client.top + strips->above + strips->below;
    }
    switch (message) {
    case WM_NCDESTROY: {
        removeWindowSubclass(edit, centreText, id);
        const std::unique_ptr<CentredStrips> owned(strips);
        return defSubclassProc(edit, message, wParam, lParam);
    }
    case WM_NCCALCSIZE: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        // The first rectangle, with either form of the message, is now the
        // client area.
        RECT& client = *reinterpret_cast<RECT*>(lParam);
        strips->line = lineHeight(edit);
        const int spare = std::max<int>(0, (client.bottom - client.top) - strips->line);
        strips->above = spare / 2;
        strips->below = spare - spare / 2;
        client.top += strips->above;
        client.bottom -= strips->below;
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        paintStrips(edit, *strips);
        return result;
    }
    case WM_NCHITTEST: {
        const LRESULT hit = defSubclassProc(edit, message, wParam, lParam);
        const RECT inner = innerArea(edit, *strips, true);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        return PtInRect(&inner, at) ? HTCLIENT : hit;
    }
    case WM_SETFONT: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        if (lineHeight(edit) != strips->line)
            placeLineAgain(edit);
        return result;
    }
    case WM_ENABLE:
    case EM_SETREADONLY: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return result;
    }
    default:
        return defSubclassProc(edit, message, wParam, lParam);
    }
}
} // namespace

int textBoxHeight(HWND edit) noexcept {
    if (const LRESULT height = SendMessageW(edit, boxHeightMessage(), 0, 0); height > 0)
        return static_cast<int>(height);
    RECT client{};
    GetClientRect(edit, &client);
    return client.bottom - client.top;
}

void centreTextVertically(HWND edit) noexcept {
    try {
        auto strips = std::make_unique<CentredStrips>();
        if (setWindowSubclass(edit, centreText, CentreSubclassId,
                              reinterpret_cast<DWORD_PTR>(strips.get())))
            strips.release(); // freed by the subclass when the edit goes
        placeLineAgain(edit);
    } catch (...) {
        // Out of memory: the text stays at the top.
    }
}

void quietenToolTip(HWND tips) noexcept {
    setWindowSubclass(tips, quietOnceGone, QuietTipSubclassId, 0);
}

void followPointer(HWND window, HWND tips, const MSG& message) noexcept {
    if (message.message != WM_NCMOUSEMOVE &&
        (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST))
        return;
    if (restingButton != nullptr && message.message != WM_MOUSEWHEEL &&
        message.message != WM_MOUSEHWHEEL) {
        // On the button itself, the button watches again.
        if (message.hwnd != restingButton && IsWindow(restingButton))
            SendMessageW(restingButton, WM_MOUSELEAVE, 0, 0);
        restingButton = nullptr;
    }
    if (message.message == WM_NCMOUSEMOVE || message.hwnd == nullptr || tips == nullptr ||
        !IsWindow(window) || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return;
    SendMessageW(tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

Win32PictureBox::Win32PictureBox(HWND lamp, std::string name,
                                 std::function<void(Colour)> colourShown)
    : lamp_(lamp), name_(std::move(name)), colourShown_(std::move(colourShown)) {}
HWND Win32PictureBox::window(const char* member) const {
    return existing(lamp_, name_, member);
}
void Win32PictureBox::setBackColor(Colour colour) {
    setLampColour(window("BackColor"), colour);
    if (colourShown_)
        colourShown_(colour);
}
void Win32PictureBox::setEnabled(bool enabled) {
    enable(window("Enabled"), enabled);
}
void Win32PictureBox::setFocus() {
    HWND lamp = window("SetFocus");
    if (IsWindowEnabled(lamp))
        SetFocus(lamp);
}

Win32TextBox::Win32TextBox(HWND edit, std::string name) : edit_(edit), name_(std::move(name)) {
    centreTextVertically(edit_);
}
HWND Win32TextBox::window(const char* member) const {
    return existing(edit_, name_, member);
}
std::string Win32TextBox::text() const {
    HWND edit = window("Text");
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)), L'\0');
    // The length is an upper bound; the copy says how much there was.
    const int copied = GetWindowTextW(edit, text.data(), static_cast<int>(text.size() + 1));
    text.resize(static_cast<std::size_t>(copied));
    return toUtf8(text);
}
void Win32TextBox::setEnabled(bool enabled) {
    enable(window("Enabled"), enabled);
}

Win32CommandButton::Win32CommandButton(HWND button, std::string name)
    : button_(button), name_(std::move(name)) {
    setWindowSubclass(button_, calmHoverTracking, HoverSubclassId, 0);
}
HWND Win32CommandButton::window(const char* member) const {
    return existing(button_, name_, member);
}
void Win32CommandButton::setCaption(std::string_view caption) {
    HWND button = window("Caption");
    if (!SetWindowTextW(button, toUtf16(caption).c_str()))
        throw RuntimeError(ErrorKind::ControlFailed, name_, "Caption", std::string(caption));
}

} // namespace ostavrin::runtime
