// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "message_loop.h"
#include "win32/core_names.h"

#include "hover_tracking.h"
#include "key_input.h"
#include "lamp_window.h"
#include "tool_tips.h"

#include <optional>

namespace ostavrin::win32 {

namespace {
// Set while the loop delivers a tick.
thread_local bool ticking = false;
} // namespace

void markIdle() noexcept {
    static const UINT neverSent = RegisterWindowMessageW(L"OstavrinNeverSent");
    MSG none;
    if (neverSent != 0)
        PeekMessageW(&none, nullptr, neverSent, neverSent, PM_NOREMOVE);
}

void paintNow(HWND window) noexcept {
    if (!IsWindow(window))
        return;
    // A tick changes the lamps alone, and the wait that woke for it has just
    // told the system the thread was idle; anything else it made to be
    // painted again is painted as the system asks, right after.
    if (ticking) {
        paintLampsNow(window);
        return;
    }
    markIdle();
    paintLampsNow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

namespace {

bool inWindow(HWND window, const MSG& message) noexcept {
    return IsWindow(window) && (message.hwnd == window || IsChild(window, message.hwnd));
}

// Hands the window's keys and pointer presses to it (KeyMessage,
// PointerMessage); whether it took the message.
bool takenByWindow(HWND window, const MSG& message) noexcept {
    if (!inWindow(window, message))
        return false;
    if (isPointerPress(message)) {
        SendMessageW(window, PointerMessage, 0, reinterpret_cast<LPARAM>(message.hwnd));
        return false;
    }
    std::optional<window::KeyInput> input = keyInputOf(message);
    if (!input || SendMessageW(window, KeyMessage, 0, reinterpret_cast<LPARAM>(&*input)) == 0)
        return false;
    // The system still sees a key taken with Alt, so that Alt's release
    // does not open the window's menu, but it makes no character of it.
    if (message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP)
        DefWindowProcW(message.hwnd, message.message, message.wParam, message.lParam);
    return true;
}

} // namespace

int runMessageLoop(HWND window, HWND tips, Win32Timer& timer) noexcept {
    // Whether messages may wait in the queue: the wait gives the timer first
    // when both are ready, so after a tick that ran late, when the next is
    // already due, the queue is looked at before the next wait. Otherwise
    // short phases on a busy machine would find the timer due at every wait,
    // and hold back the input that would stop them.
    bool look = true;
    for (;;) {
        HANDLE timerHandle = timer.handle();
        DWORD woken = WAIT_TIMEOUT;
        if (!look) {
            woken = MsgWaitForMultipleObjectsEx(1, &timerHandle, INFINITE, QS_ALLINPUT,
                                                MWMO_INPUTAVAILABLE);
            if (woken == WAIT_FAILED)
                WaitMessage(); // cannot watch the timer: at least do not spin
        }
        look = false;
        if (woken == WAIT_OBJECT_0) {
            // The window session paints what a tick changed.
            ticking = true;
            timer.expired();
            ticking = false;
            if (const auto due = timer.due(); due && *due <= PhaseClock::now())
                look = true;
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            followPointerForHover(message);
            relayToToolTip(window, tips, message);
            // The dialog manager dispatches what it takes (Tab, and the mouse
            // on the controls) itself; what that changed is painted here all
            // the same, in one burst.
            if (takenByWindow(window, message)) {
                // The window session's.
            } else if (!IsWindow(window) || !IsDialogMessageW(window, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            paintNow(window);
        }
        // A tick that fell due meanwhile comes with the next wait.
    }
}

} // namespace ostavrin::win32
