// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The limit for Ostavrin.exe's phases under the same Wine: a bare Win32
// window with the program's lamps at the same places. Each change is due at
// the cycle's start plus the durations before it; a waitable timer is set to
// that absolute time, and the thread's one wait a phase watches it beside the
// messages. Each change is drawn into a memory device context and reaches
// the window in one BitBlt of the lamps' column. A press on the button's
// place starts or stops the cycle; a press on a lamp while stopped lights it.
//
// usage: bare_win32_window GREEN_MS YELLOW_MS RED_MS [run]
//   run: the cycle starts at once (else at the first press on the button)

#include "screen_layout.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <array>
#include <cwchar>

namespace {

using namespace ostavrin::bench;

constexpr const wchar_t* Caption = L"Bare Win32 window";

RECT rectOf(const PixelRect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

COLORREF colourOf(unsigned long rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Now, as an absolute due time of a waitable timer: 100 ns since 1601, UTC.
LONGLONG fileTimeNow() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return static_cast<LONGLONG>((ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

class BareWindow {
  private:
    auto filler() {
        return [this](const PixelRect& r, unsigned long rgb) {
            const RECT area = rectOf(r);
            SetDCBrushColor(memory_, colourOf(rgb));
            FillRect(memory_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        };
    }

  public:
    BareWindow(HINSTANCE instance, std::array<int, 3> durations) : durations_(durations) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0x00000002, TIMER_ALL_ACCESS);
        if (timer_ == nullptr)
            timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_OWNDC; // one device context, kept: no request to get it
        windowClass.lpfnWndProc = &BareWindow::procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"OstavrinBareWin32";
        RegisterClassExW(&windowClass);
        constexpr DWORD style = WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
        RECT frame{0, 0, ClientWidth, ClientHeight};
        AdjustWindowRect(&frame, style, FALSE);
        window_ = CreateWindowExW(0, windowClass.lpszClassName, Caption, style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, this);
        dc_ = GetDC(window_);
        memory_ = CreateCompatibleDC(dc_);
        bitmap_ = CreateCompatibleBitmap(dc_, ClientWidth, ClientHeight);
        SelectObject(memory_, bitmap_);
        SelectObject(memory_, GetStockObject(DC_BRUSH));
        drawPicture(filler(), lit_);
    }
    ~BareWindow() {
        DeleteDC(memory_);
        DeleteObject(bitmap_);
        CloseHandle(timer_);
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    bool made() const { return window_ != nullptr && timer_ != nullptr; }

    // Shows the window and runs until it is closed; returns the exit status.
    int run(int show, bool running) {
        ShowWindow(window_, show);
        UpdateWindow(window_);
        timeBeginPeriod(1);
        if (running)
            toggle();
        for (;;) {
            if (MsgWaitForMultipleObjectsEx(1, &timer_, INFINITE, QS_ALLINPUT,
                                            MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0) {
                if (running_)
                    light((lit_ + 1) % 3);
                continue;
            }
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT) {
                    timeEndPeriod(1);
                    return static_cast<int>(message.wParam);
                }
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(
                                  reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<BareWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            const RECT& r = paint.rcPaint;
            BitBlt(paint.hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, self->memory_,
                   r.left, r.top, SRCCOPY);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            self->press(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    // Lights `lamp`: drawn off the screen, then the lamps' column in one copy;
    // while running, the timer is set to the next change's due time.
    void light(int lamp) {
        lit_ = lamp;
        if (running_) {
            due_ += LONGLONG(durations_[std::size_t(lit_)]) * 10000;
            LARGE_INTEGER when;
            when.QuadPart = due_;
            SetWaitableTimer(timer_, &when, 0, nullptr, nullptr, FALSE);
        }
        drawLamps(filler(), lit_);
        const PixelRect& top = LampRects[2];
        const PixelRect& bottom = LampRects[0];
        BitBlt(dc_, top.x, top.y, top.width, bottom.y + bottom.height - top.y, memory_, top.x,
               top.y, SRCCOPY);
    }

    void toggle() {
        running_ = !running_;
        if (running_) {
            due_ = fileTimeNow();
            light(lit_);
        } else {
            CancelWaitableTimer(timer_);
        }
    }

    void press(int x, int y) {
        if (ButtonRect.contains(x, y)) {
            toggle();
            return;
        }
        for (int lamp = 0; lamp < 3 && !running_; ++lamp)
            if (LampRects[std::size_t(lamp)].contains(x, y))
                light(lamp);
    }

    std::array<int, 3> durations_;
    HANDLE timer_ = nullptr;
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    int lit_ = 0;
    bool running_ = false;
    LONGLONG due_ = 0;
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    if (__argc != 4 && !(__argc == 5 && std::wcscmp(__wargv[4], L"run") == 0))
        return 2;
    SetProcessDPIAware();
    BareWindow window(instance, {_wtoi(__wargv[1]), _wtoi(__wargv[2]), _wtoi(__wargv[3])});
    if (!window.made())
        return 1;
    return window.run(show, __argc == 5);
}
