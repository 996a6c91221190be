// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "report_box.h"

#include "message_font.h"
#include "unicode.h"

#include <optional>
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
    std::optional<signal::BoxIndex> failed;
    window::Direction direction;
    // Kept here so that the hook procedure can remove its own hook and pass other events along.
    HHOOK hook = nullptr;
};
// A hook procedure gets no context pointer, so the placement reaches it this way. It points into
// the stack frame of showReportBox, and is set only while the hook is in place and no window has
// yet been placed.
thread_local ReportPlacement* placing = nullptr;

// From edges to origin and size: left 100, top 50, right 400, bottom 250 become 100, 50, 300, 200.
ScreenRect screenRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Lays the box's controls out right to left, as it is first shown: each
// moved to its mirror image across the box (the icon to the right of the
// text), the text aligned right. The box is not made a mirrored window: not
// every system mirrors the controls of one made so after they are placed.
void mirrorControls(HWND box) {
    RECT client{};
    GetClientRect(box, &client);
    for (HWND control = GetWindow(box, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(control, nullptr, client.right - place.right, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        wchar_t kind[16]{};
        GetClassNameW(control, kind, 16);
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        if (lstrcmpiW(kind, L"Static") == 0 && (style & SS_TYPEMASK) == SS_LEFT)
            SetWindowLongPtrW(control, GWL_STYLE, (style & ~LONG_PTR{SS_TYPEMASK}) | SS_RIGHT);
    }
}

LRESULT CALLBACK placeReport(int code, WPARAM wParam, LPARAM lParam) noexcept {
    ReportPlacement* placement = placing;
    if (placement == nullptr)
        return 0;
    const HHOOK hook = placement->hook;
    if (code == HCBT_ACTIVATE) {
        const auto report = reinterpret_cast<HWND>(wParam);
        // A system whose own words are read right to left may make the box a
        // mirrored window itself: it is not mirrored again.
        if (placement->direction == window::Direction::RightToLeft &&
            (GetWindowLongPtrW(report, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) == 0)
            mirrorControls(report);
        RECT size{};
        GetWindowRect(report, &size);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(report, MONITOR_DEFAULTTONEAREST), &monitor);
        const ScreenPoint place = window::reportPlace(
            placement->client, placement->dpi, placement->frame, size.right - size.left,
            size.bottom - size.top, screenRect(monitor.rcWork), placement->failed,
            placement->direction);
        SetWindowPos(report, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(hook);
        placing = nullptr;
        return 0;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

// The report's text with its code points kept whole by a character the
// message box's font draws.
std::wstring unbroken(std::wstring text, UINT dpi) {
    const LOGFONTW message = messageFont(dpi);
    const UniqueFont font(CreateFontIndirectW(&message));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = dc != nullptr ? SelectObject(dc, font.get()) : nullptr;
    text = withCodePointsWhole(std::move(text), [dc](wchar_t c) {
        // Starts as the mark for a missing glyph, so a character counts as drawn only when the
        // call has stored a real index. Without a device context no character does.
        WORD glyph = 0xFFFF;
        return dc != nullptr &&
               GetGlyphIndicesW(dc, &c, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
               glyph != 0xFFFF;
    });
    if (dc != nullptr) {
        // The font is destroyed when the function returns, and must not be selected in a device
        // context by then.
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    return text;
}

} // namespace

void showReportBox(HWND window, UINT dpi, const window::ReportView& report,
                   window::Direction direction) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT frame{};
    GetWindowRect(window, &frame);
    ReportPlacement placement{screenRect(client), static_cast<int>(dpi), screenRect(frame),
                              report.box, direction};
    placement.hook = SetWindowsHookExW(WH_CBT, placeReport, nullptr, GetCurrentThreadId());
    placing = placement.hook != nullptr ? &placement : nullptr;
    // Right to left, the box's controls are mirrored (see placeReport) and
    // its text read right to left. Neither the box nor the stoplight window
    // is a mirrored window: the window's controls lie where the core's
    // mirrored places put them, and a mirrored window would mirror them back.
    const bool mirrored = direction == window::Direction::RightToLeft;
    MessageBoxW(window, unbroken(toUtf16(report.text), dpi).c_str(), toUtf16(report.title).c_str(),
                MB_OK | MB_ICONWARNING | (mirrored ? MB_RTLREADING | MB_RIGHT : 0));
    if (placing != nullptr) {
        UnhookWindowsHookEx(placement.hook);
        placing = nullptr;
    }
}

} // namespace ostavrin::runtime
