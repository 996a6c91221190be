// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "tool_tips.h"
#include "win32/core_names.h"

#include "common_controls.h"

#include <commctrl.h>

namespace ostavrin::win32 {

namespace {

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

} // namespace

void quietenToolTip(HWND tips) noexcept {
    setWindowSubclass(tips, quietOnceGone, QuietTipSubclassId, 0);
}

void relayToToolTip(HWND window, HWND tips, const MSG& message) noexcept {
    if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST)
        return;
    if (message.hwnd == nullptr || tips == nullptr || !IsWindow(window) ||
        (message.hwnd != window && !IsChild(window, message.hwnd)))
        return;
    SendMessageW(tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

} // namespace ostavrin::win32
