// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "hover_tracking.h"
#include "win32/core_names.h"

#include "common_controls.h"

namespace ostavrin::win32 {

namespace {

// Wine's button asks to be told of hovering after 1 ms and of leaving, and
// Wine then reads the pointer every millisecond for as long as it rests on
// the button: about 1,100 wake-ups a second, running or stopped. The button
// is made hot at once instead, and its leaving is watched at the system's
// hover time. Wine watches for leaving by reading the pointer at that
// interval, for as long as it rests there: once the pointer has rested on
// the button for RestingMs, the watch ends, and the button leaves its hot
// look when the pointer next moves on another of the thread's windows
// (see followPointerForHover).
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

LRESULT CALLBACK calmTracking(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR) noexcept {
    if (message == WM_TIMER && wParam == RestingTimerId) {
        KillTimer(button, RestingTimerId);
        stopLeaveWatch(button);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        removeWindowSubclass(button, calmTracking, id);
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

bool isMouseMessage(UINT message) {
    return message == WM_NCMOUSEMOVE || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

void calmHoverTracking(HWND button) noexcept {
    setWindowSubclass(button, calmTracking, HoverSubclassId, 0);
}

void followPointerForHover(const MSG& message) noexcept {
    if (!isMouseMessage(message.message))
        return;
    if (restingButton != nullptr && message.message != WM_MOUSEWHEEL &&
        message.message != WM_MOUSEHWHEEL) {
        // On the button itself, the button watches again.
        if (message.hwnd != restingButton && IsWindow(restingButton))
            SendMessageW(restingButton, WM_MOUSELEAVE, 0, 0);
        restingButton = nullptr;
    }
}

} // namespace ostavrin::win32
