// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "message_loop.h"

#include "hover_tracking.h"
#include "lamp_window.h"
#include "tool_tips.h"

namespace ostavrin::runtime {

void markIdle() noexcept {
    static const UINT neverSent = RegisterWindowMessageW(L"OstavrinNeverSent");
    MSG none;
    if (neverSent != 0)
        PeekMessageW(&none, nullptr, neverSent, neverSent, PM_NOREMOVE);
}

void paintNow(HWND window) noexcept {
    if (!IsWindow(window))
        return;
    markIdle();
    paintLampsNow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

namespace {

// As the system's dialogs do: focus cues show from the first key pressed
// in the window on. A modifier alone does not count.
void showFocusCuesOnKeys(HWND window, const MSG& message) noexcept {
    if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || !IsWindow(window) ||
        (message.hwnd != window && !IsChild(window, message.hwnd)))
        return;
    if (message.wParam == VK_SHIFT || message.wParam == VK_CONTROL || message.wParam == VK_MENU)
        return;
    showFocusCues(window);
}
} // namespace

int runMessageLoop(HWND window, HWND tips, Win32Timer& timer) noexcept {
    for (;;) {
        HANDLE timerHandle = timer.handle();
        const DWORD woken = MsgWaitForMultipleObjectsEx(1, &timerHandle, INFINITE, QS_ALLINPUT,
                                                        MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0) {
            timer.expired(); // the window session paints what a tick changed
            continue;
        }
        if (woken == WAIT_FAILED)
            WaitMessage(); // cannot watch the timer: at least do not spin
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            showFocusCuesOnKeys(window, message);
            followPointerForHover(message);
            relayToToolTip(window, tips, message);
            // The dialog manager dispatches what it takes (Tab, the arrows,
            // and the mouse on the controls) itself; what that changed is
            // painted here all the same, in one burst.
            const bool inWindow =
                IsWindow(window) && (message.hwnd == window || IsChild(window, message.hwnd));
            if (message.message == WM_SYSCHAR && inWindow &&
                SendMessageW(window, AccessKeyMessage, message.wParam, 0) != 0) {
                // Taken by the window.
            } else if (!IsWindow(window) || !IsDialogMessageW(window, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            // A tick that fell due meanwhile goes first.
            if (WaitForSingleObject(timerHandle, 0) == WAIT_OBJECT_0)
                timer.expired();
            paintNow(window);
        }
    }
}

} // namespace ostavrin::runtime
