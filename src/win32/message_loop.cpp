// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "message_loop.h"

#include "hover_tracking.h"
#include "lamp_window.h"
#include "tool_tips.h"

namespace ostavrin::runtime {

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

// Focus cues show once a key is pressed in the window, and go at a press
// of a mouse button in it.
void followFocusCues(HWND window, const MSG& message) noexcept {
    if (!IsWindow(window) || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        takeCueInput(window, message.wParam == VK_SHIFT || message.wParam == VK_CONTROL ||
                                     message.wParam == VK_MENU
                                 ? window::CueInput::Modifier
                                 : window::CueInput::Key);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        takeCueInput(window, window::CueInput::MousePress);
        break;
    default:
        break;
    }
}

// With Ctrl (and Shift or not, as a keyboard gives "+"): 1 for Plus, -1 for
// Minus, 0 for 0, on the main keys or the keypad; else 2.
int zoomKey(WPARAM key) noexcept {
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || (GetKeyState(VK_MENU) & 0x8000) != 0)
        return 2;
    switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD:
        return 1;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return -1;
    case '0':
    case VK_NUMPAD0:
        return 0;
    default:
        return 2;
    }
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
            followFocusCues(window, message);
            followPointerForHover(message);
            relayToToolTip(window, tips, message);
            // The dialog manager dispatches what it takes (Tab, the arrows,
            // and the mouse on the controls) itself; what that changed is
            // painted here all the same, in one burst.
            const bool inWindow =
                IsWindow(window) && (message.hwnd == window || IsChild(window, message.hwnd));
            const int zoom =
                message.message == WM_KEYDOWN && inWindow ? zoomKey(message.wParam) : 2;
            if (message.message == WM_SYSCHAR && inWindow &&
                SendMessageW(window, AccessKeyMessage, message.wParam, 0) != 0) {
                // Taken by the window.
            } else if (zoom != 2 &&
                       SendMessageW(window, ZoomMessage, static_cast<WPARAM>(zoom), 0) != 0) {
                // Taken by the window.
            } else if (!IsWindow(window) || !IsDialogMessageW(window, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            paintNow(window);
        }
        // A tick that fell due meanwhile comes with the next wait.
    }
}

} // namespace ostavrin::runtime
