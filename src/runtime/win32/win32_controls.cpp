// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "win32_controls.h"

#include "lamp_window.h"
#include "runtime/runtime_error.h"
#include "unicode.h"

#include <commctrl.h>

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
// hover time.
constexpr UINT_PTR HoverSubclassId = 0x4f42;
constexpr DWORD FastestCalmTracking = 100; // ms; polling faster than this is replaced

LRESULT CALLBACK calmHoverTracking(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR) noexcept {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(button, calmHoverTracking, id);
    const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
    if (message != WM_MOUSEMOVE)
        return result;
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
} // namespace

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

Win32TextBox::Win32TextBox(HWND edit, std::string name) : edit_(edit), name_(std::move(name)) {}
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
    SetWindowSubclass(button_, calmHoverTracking, HoverSubclassId, 0);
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
