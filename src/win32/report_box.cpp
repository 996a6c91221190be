// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "report_box.h"

#include "unicode.h"

#include <string>

namespace ostavrin::runtime {

namespace {

using window::ScreenPoint;
using window::ScreenRect;

// Where the next report opens: a message box places itself, so it is moved
// as it first becomes active, when its size is known.
struct ReportPlacement {
    ScreenRect client;
    int dpi;
    ScreenRect frame;
    HHOOK hook = nullptr;
};
thread_local ReportPlacement* placing = nullptr;

ScreenRect screenRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

LRESULT CALLBACK placeReport(int code, WPARAM wParam, LPARAM lParam) noexcept {
    ReportPlacement* placement = placing;
    if (placement == nullptr)
        return 0;
    const HHOOK hook = placement->hook;
    if (code == HCBT_ACTIVATE) {
        const auto report = reinterpret_cast<HWND>(wParam);
        RECT size{};
        GetWindowRect(report, &size);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(report, MONITOR_DEFAULTTONEAREST), &monitor);
        const ScreenPoint place = window::reportPlace(
            placement->client, placement->dpi, placement->frame, size.right - size.left,
            size.bottom - size.top, screenRect(monitor.rcWork));
        SetWindowPos(report, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(hook);
        placing = nullptr;
        return 0;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

// The message box breaks lines between "U" and "+" of a code point: a word
// joiner keeps "U+0078" on one line.
std::wstring unbroken(std::wstring text) {
    for (std::size_t at = text.find(L"U+"); at != std::wstring::npos; at = text.find(L"U+", at + 3))
        text.insert(at + 1, 1, L'\u2060');
    return text;
}

} // namespace

void showReportBox(HWND window, UINT dpi, const window::ReportView& report) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT frame{};
    GetWindowRect(window, &frame);
    ReportPlacement placement{screenRect(client), static_cast<int>(dpi), screenRect(frame)};
    placement.hook = SetWindowsHookExW(WH_CBT, placeReport, nullptr, GetCurrentThreadId());
    placing = placement.hook != nullptr ? &placement : nullptr;
    MessageBoxW(window, unbroken(toUtf16(report.text)).c_str(), toUtf16(report.title).c_str(),
                MB_OK | MB_ICONWARNING);
    if (placing != nullptr) {
        UnhookWindowsHookEx(placement.hook);
        placing = nullptr;
    }
}

} // namespace ostavrin::runtime
