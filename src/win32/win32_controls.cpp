// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "win32_controls.h"

#include "centred_edit.h"
#include "core/runtime_error.h"
#include "hover_tracking.h"
#include "lamp_window.h"
#include "unicode.h"

namespace ostavrin::runtime {

namespace {
// Lets the program work a lamp, an edit box and a button through their window handles, which
// nothing here destroys. Setters and text() first pass their handle through this check, which
// throws a RuntimeError with the control's name and the member once the window is gone. The text
// box also keeps a copy of its text, renewed by textChanged and handed out by text().
HWND existing(HWND window, const std::string& name, const char* member) {
    if (!IsWindow(window))
        throw RuntimeError(ErrorKind::ControlFailed, name, member, {});
    return window;
}

void enable(HWND window, bool enabled) {
    EnableWindow(window, enabled ? TRUE : FALSE);
}

} // namespace

Win32PictureBox::Win32PictureBox(HWND lamp, std::string name)
    : lamp_(lamp), name_(std::move(name)) {}
HWND Win32PictureBox::window(const char* member) const {
    return existing(lamp_, name_, member);
}
void Win32PictureBox::setBackColor(Colour colour) {
    setLampColour(window("BackColor"), colour);
}
void Win32PictureBox::setEnabled(bool enabled) {
    enable(window("Enabled"), enabled);
}
void Win32PictureBox::setFocus() {
    HWND lamp = window("SetFocus");
    // A disabled lamp is passed over without an error, and the focus stays where it was.
    if (IsWindowEnabled(lamp))
        SetFocus(lamp);
}

// readBack works on the handle it is given and uses no member, so it can run while the members are
// still being initialised.
Win32TextBox::Win32TextBox(HWND edit, std::string name)
    : edit_(edit), name_(std::move(name)), read_(readBack(edit)) {
    centreTextVertically(edit_);
}
HWND Win32TextBox::window(const char* member) const {
    return existing(edit_, name_, member);
}
std::string Win32TextBox::readBack(HWND edit) const {
    // The size given counts the null: for "500" it is 4, and the null falls on the string's own
    // terminator.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)), L'\0');
    // The length is an upper bound; the copy says how much there was.
    const int copied = GetWindowTextW(edit, text.data(), static_cast<int>(text.size() + 1));
    text.resize(static_cast<std::size_t>(copied));
    return toUtf8(text);
}
std::string Win32TextBox::text() const {
    HWND edit = window("Text");
    // Without a copy, the window is read again and the result kept for later calls.
    if (!read_)
        read_ = readBack(edit);
    return *read_;
}
void Win32TextBox::textChanged() noexcept {
    try {
        read_ = readBack(edit_);
    } catch (...) { // no room for the copy: it is read when asked for
        // Keeping the old copy would make text() return what the box no longer holds.
        read_.reset();
    }
}
void Win32TextBox::setEnabled(bool enabled) {
    enable(window("Enabled"), enabled);
}

Win32CommandButton::Win32CommandButton(HWND button, std::string name)
    : button_(button), name_(std::move(name)) {
    calmHoverTracking(button_);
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
