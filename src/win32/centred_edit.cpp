// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "centred_edit.h"
#include "win32/core_names.h"

#include "common_controls.h"

#include <algorithm>
#include <memory>

namespace ostavrin::win32 {

namespace {

// A single-line edit draws its line at the top of its client area. The
// client area is narrowed here to the line's height, centred in the box, and
// the strips above and below it are painted in the box's background and
// count as its client area for the mouse.
constexpr UINT_PTR CentreSubclassId = 0x4f43;

struct CentredStrips {
    int above = 0, below = 0; // pixels taken from the client area
    int line = 0;             // the height of the line they centre
};

int lineHeight(HWND edit) {
    HDC dc = GetDC(edit);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(edit, dc);
    return metrics.tmHeight;
}

// The client area with the strips, in `edit`'s window coordinates or, with
// `onScreen`, in screen coordinates.
RECT innerArea(HWND edit, const CentredStrips& strips, bool onScreen) {
    RECT inner{};
    GetClientRect(edit, &inner);
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&inner), 2);
    if (!onScreen) {
        RECT window{};
        GetWindowRect(edit, &window);
        OffsetRect(&inner, -window.left, -window.top);
    }
    inner.top -= strips.above;
    inner.bottom += strips.below;
    return inner;
}

void paintStrips(HWND edit, const CentredStrips& strips) {
    if (strips.above == 0 && strips.below == 0)
        return;
    HDC dc = GetWindowDC(edit);
    if (dc == nullptr)
        return;
    const auto style = GetWindowLongPtrW(edit, GWL_STYLE);
    const bool editable = IsWindowEnabled(edit) && (style & ES_READONLY) == 0;
    // The brush the box's own background is painted with.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(edit), editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    if (brush == nullptr)
        brush = GetSysColorBrush(editable ? COLOR_WINDOW : COLOR_BTNFACE);
    const RECT inner = innerArea(edit, strips, false);
    RECT above = inner;
    above.bottom = above.top + strips.above;
    RECT below = inner;
    below.top = below.bottom - strips.below;
    FillRect(dc, &above, brush);
    FillRect(dc, &below, brush);
    ReleaseDC(edit, dc);
}

void placeLineAgain(HWND edit) {
    SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Asks a centred edit for the height inside its border.
UINT boxHeightMessage() {
    static const UINT message = RegisterWindowMessageW(L"OstavrinTextBoxHeight");
    return message;
}

LRESULT CALLBACK centreText(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR data) noexcept {
    auto* strips = reinterpret_cast<CentredStrips*>(data);
    if (message == boxHeightMessage() && message != 0) {
        RECT client{};
        GetClientRect(edit, &client);
        return client.bottom - client.top + strips->above + strips->below;
    }
    switch (message) {
    case WM_NCDESTROY: {
        removeWindowSubclass(edit, centreText, id);
        const std::unique_ptr<CentredStrips> owned(strips);
        return defSubclassProc(edit, message, wParam, lParam);
    }
    case WM_NCCALCSIZE: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        // The first rectangle, with either form of the message, is now the
        // client area.
        RECT& client = *reinterpret_cast<RECT*>(lParam);
        strips->line = lineHeight(edit);
        const int spare = std::max<int>(0, (client.bottom - client.top) - strips->line);
        strips->above = spare / 2;
        strips->below = spare - spare / 2;
        client.top += strips->above;
        client.bottom -= strips->below;
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        paintStrips(edit, *strips);
        return result;
    }
    case WM_NCHITTEST: {
        const LRESULT hit = defSubclassProc(edit, message, wParam, lParam);
        const RECT inner = innerArea(edit, *strips, true);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        return PtInRect(&inner, at) ? HTCLIENT : hit;
    }
    case WM_SETFONT: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        if (lineHeight(edit) != strips->line)
            placeLineAgain(edit);
        return result;
    }
    case WM_ENABLE:
    case EM_SETREADONLY: {
        const LRESULT result = defSubclassProc(edit, message, wParam, lParam);
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return result;
    }
    default:
        return defSubclassProc(edit, message, wParam, lParam);
    }
}

} // namespace

int textBoxHeight(HWND edit) noexcept {
    if (const LRESULT height = SendMessageW(edit, boxHeightMessage(), 0, 0); height > 0)
        return static_cast<int>(height);
    RECT client{};
    GetClientRect(edit, &client);
    return client.bottom - client.top;
}

void centreTextVertically(HWND edit) noexcept {
    try {
        auto strips = std::make_unique<CentredStrips>();
        if (setWindowSubclass(edit, centreText, CentreSubclassId,
                              reinterpret_cast<DWORD_PTR>(strips.get())))
            strips.release(); // freed by the subclass when the edit goes
        placeLineAgain(edit);
    } catch (...) {
        // Out of memory: the text stays at the top.
    }
}

} // namespace ostavrin::win32
