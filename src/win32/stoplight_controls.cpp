// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_layout.h"
#include "stoplight_window.h"

#include "core/access_key.h"
#include "core/lamp_group.h"
#include "core/texts.h"
#include "win32/common_controls.h"
#include "win32/lamp_window.h"
#include "win32/tool_tips.h"
#include "win32/unicode.h"

#include <commctrl.h>

#include <vector>

namespace ostavrin::window::win32 {

namespace {

using runtime::toUtf16;

// How often the tooltip looks for the pointer leaving its control while it
// rests there: seldom, as the message loop hands it every mouse message.
constexpr WORD HoverWatchMs = 32767;

// Here the stacking order of the controls is the order the dialog keyboard
// handling walks for Tab: controls are created in focus order. That keeps the
// layout only if every two controls that overlap are stacked the same way by
// their focus order as in the table (the lamps above the housing).
constexpr bool overlap(const ControlRow& a, const ControlRow& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
constexpr bool focusOrderKeepsStacking() {
    for (std::size_t above = 0; above < LayoutTable.size(); ++above)
        for (std::size_t below = above + 1; below < LayoutTable.size(); ++below) {
            const ControlRow& a = LayoutTable[above];
            const ControlRow& b = LayoutTable[below];
            if (a.kind != ControlKind::Timer && b.kind != ControlKind::Timer && overlap(a, b) &&
                a.tabIndex > b.tabIndex)
                return false;
        }
    return true;
}
static_assert(focusOrderKeepsStacking(), "a control would be stacked beneath one it overlaps");

} // namespace

void StoplightWindow::createControls(HINSTANCE instance) {
    // In focus order: the first made lies on top and comes first for Tab.
    for (const std::size_t i : FocusOrder) {
        const ControlRow& row = LayoutTable[i];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP;
        DWORD extendedStyle = 0;
        const wchar_t* windowClass = runtime::LampClassName;
        std::string text(row.text);
        if (!row.enabled)
            style |= WS_DISABLED;
        // The housing draws the lamps above it with itself, in one piece: it
        // does not clip them.
        if (row.kind == ControlKind::PictureBox && !row.phase)
            style &= ~static_cast<DWORD>(WS_CLIPSIBLINGS);
        if (row.kind == ControlKind::TextBox) {
            windowClass = WC_EDITW;
            style |= ES_AUTOHSCROLL;
            extendedStyle |= WS_EX_CLIENTEDGE;
        } else if (row.kind == ControlKind::CommandButton) {
            windowClass = WC_BUTTONW;
            style |= BS_PUSHBUTTON;
            text = withAccessKey(row.text);
        }
        // Right to left, the button's caption is read right to left; the
        // boxes stay left-to-right fields. No control is a mirrored window:
        // the core's places are mirrored already.
        if (textDirection(row, direction_) == Direction::RightToLeft &&
            row.kind == ControlKind::CommandButton)
            extendedStyle |= WS_EX_RTLREADING;
        const PixelRect place = controlPlace(row, static_cast<int>(dpi_), direction_);
        HWND control = CreateWindowExW(extendedStyle, windowClass, toUtf16(text).c_str(), style,
                                       place.left, place.top, place.width, place.height, window_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(i))),
                                       instance, nullptr);
        if (control == nullptr)
            runtime::throwLastError(texts::ControlNotMade);
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        controls_[i] = control;
        exposeToScreenReaders(control, row);

        std::string name(row.name);
        switch (row.kind) {
        case ControlKind::PictureBox:
            runtime::setLampColour(control, row.backColor);
            if (row.phase) {
                lamps_.at(*row.phase) =
                    std::make_unique<runtime::Win32PictureBox>(control, std::move(name));
                lampWindows_.at(*row.phase) = control;
            }
            break;
        case ControlKind::TextBox:
            // A box takes whatever is typed or pasted, whole; the text is
            // judged only when its phase begins.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            // In the font it is measured in, before its line is centred.
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
            boxes_.at(row.phase.value()) =
                std::make_unique<runtime::Win32TextBox>(control, std::move(name));
            boxWindows_.at(row.phase.value()) = control;
            break;
        case ControlKind::CommandButton:
            command1_ = std::make_unique<runtime::Win32CommandButton>(control, std::move(name));
            command1Window_ = control;
            break;
        case ControlKind::Timer:
            break;
        }
    }
    // It gets the focus when the window first becomes active.
    lastFocus_ = controls_[InitialFocus];

    // The housing holds the lamps, from its top down.
    HWND housing = controls_[HousingRow];
    std::vector<HWND> fromTop;
    for (const std::size_t i : LampsFromTop)
        fromTop.push_back(controls_[i]);
    accessibility_.setGroup(housing, fromTop);
    runtime::holdLamps(housing, fromTop);

    // Last in the stacking order, out of the focus order.
    statusWindow_ = accessibility_.createStatus(window_);

    for (const ControlRow& row : LayoutTable)
        if (row.kind == ControlKind::Timer)
            timer1_ = std::make_unique<runtime::Win32Timer>(std::string(row.name),
                                                            [this] { session_->tick(); });
}

void StoplightWindow::exposeToScreenReaders(HWND control, const ControlRow& row) {
    using runtime::AccessibleRole;
    // A picture box without a phase is the housing: the group of the lamps.
    AccessibleRole role = AccessibleRole::Group;
    if (row.kind == ControlKind::TextBox)
        role = AccessibleRole::Text;
    else if (row.kind == ControlKind::CommandButton)
        role = AccessibleRole::PushButton;
    else if (row.phase)
        role = AccessibleRole::Lamp;
    accessibility_.expose(control, role);
    if (const std::string name = accessibleName(row); !name.empty())
        accessibility_.setName(control, toUtf16(name));
    if (row.kind == ControlKind::TextBox) {
        accessibility_.setDescription(control, toUtf16(toolTip(row)));
        accessibility_.setKeyBinding(control, toUtf16(accessKeyName(row)));
    }
}

void StoplightWindow::addToolTips() {
    if (toolTips_ != nullptr)
        return;
    runtime::initCommonControls(ICC_STANDARD_CLASSES | ICC_BAR_CLASSES);
    toolTips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                                nullptr, nullptr, nullptr);
    if (toolTips_ == nullptr)
        return; // the program works without them
    runtime::quietenToolTip(toolTips_);
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        std::wstring text = toUtf16(toolTip(LayoutTable[i]));
        if (text.empty() || controls_[i] == nullptr)
            continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND; // the message loop relays the mouse
        if (direction_ == Direction::RightToLeft)
            tool.uFlags |= TTF_RTLREADING;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(controls_[i]);
        tool.lpszText = text.data();
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // While a tip is up, the tooltip looks whether the pointer is still on
    // its control at this interval, and goes on doing so while it rests
    // there: not ten times a second.
    SendMessageW(toolTips_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(HoverWatchMs, 0));
}

} // namespace ostavrin::window::win32
