// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_layout.h"
#include "stoplight_window.h"

#include "win32/centred_edit.h"
#include "win32/message_font.h"
#include "win32/procedure.h"
#include "win32/unicode.h"

#include <cmath>
#include <utility>

namespace ostavrin::window::win32 {

namespace {

using runtime::fontAt;
using runtime::heightAt;
using runtime::messageFont;
using runtime::pointsOf;
using runtime::TextMeasurer;

// Where an edit control draws its text, in pixels: inside its frame and
// margins, less one for the caret.
TextExtent textArea(HWND edit) {
    RECT client{};
    GetClientRect(edit, &client);
    const auto margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    return {client.right - LOWORD(margins) - HIWORD(margins) - 1, runtime::textBoxHeight(edit)};
}

} // namespace

int pixels(int twips, UINT dpi) {
    return toPixels(twips, static_cast<int>(dpi));
}

SIZE frameSize(UINT dpi, UINT windowDpi) {
    RECT frame{0, 0, pixels(Form1Window.clientWidth, dpi), pixels(Form1Window.clientHeight, dpi)};
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjust =
        runtime::optionalFunction<AdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjust != nullptr)
        adjust(&frame, WindowStyle, FALSE, 0, windowDpi);
    else
        AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

UINT StoplightWindow::layoutDpi(UINT windowDpi) {
    // The message font as the user set it, zoomed; the layout also scaled
    // by that font's ratio to the default, as at a higher density. Sizes in
    // points are reckoned at the layout's density throughout, so the font
    // keeps its height in pixels.
    windowDpi_ = windowDpi;
    fontDpi_ = static_cast<UINT>(MulDiv(static_cast<int>(windowDpi), zoom_, NoZoom));
    const double points = pointsOf(messageFont(windowDpi), windowDpi);
    return static_cast<UINT>(std::lround(windowDpi * layoutScale(points, zoom_)));
}

void StoplightWindow::applyLayout(UINT windowDpi) {
    const UINT dpi = layoutDpi(windowDpi);
    // The controls and the frame are already in place for the density they
    // were made or last laid out at.
    const bool moved = dpi != dpi_;
    dpi_ = dpi;
    const LOGFONTW message = messageFont(fontDpi_);
    // The message font depends on the density alone.
    runtime::UniqueFont font(moved ? CreateFontIndirectW(&message) : nullptr);
    runtime::UniqueFont buttonFont;
    TextMeasurer measurer(message, dpi);
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        HWND control = controls_[i];
        if (control == nullptr)
            continue;
        const ControlRow& row = LayoutTable[i];
        if (moved) {
            const PixelRect place = controlPlace(row, static_cast<int>(dpi), direction_);
            SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (row.kind == ControlKind::CommandButton) {
            // Its frame and padding take 4 pixels at 96 dpi on either side.
            buttonFont =
                fontAt(message,
                       captionPoints(pointsOf(message, dpi),
                                     {pixels(row.width - 120, dpi), pixels(row.height - 120, dpi)},
                                     measurer.measure()),
                       dpi);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont.get()), TRUE);
        }
    }
    if (toolTips_ != nullptr && font)
        SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    // The button and the tips have let go of their old fonts now; a box
    // showing the old message font lets go of it when it is fitted again.
    const runtime::UniqueFont oldFont = font ? std::exchange(font_, std::move(font)) : nullptr;
    buttonFont_ = std::move(buttonFont);
    for (std::size_t box = 0; box < boxWindows_.size(); ++box)
        fitDurationText({box}, measurer.measure());
    if (moved) {
        const SIZE size = frameSize(dpi, windowDpi);
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The frame the system drew may differ from the one reckoned for
        // this density (a system that keeps the old frame): the client area
        // is what must be right.
        RECT client{};
        GetClientRect(window_, &client);
        const int wider = pixels(Form1Window.clientWidth, dpi) - client.right;
        const int taller = pixels(Form1Window.clientHeight, dpi) - client.bottom;
        if (wider != 0 || taller != 0)
            SetWindowPos(window_, nullptr, 0, 0, size.cx + wider, size.cy + taller,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void StoplightWindow::fitDurationText(signal::BoxIndex box) {
    TextMeasurer measurer(messageFont(fontDpi_), dpi_);
    fitDurationText(box, measurer.measure());
}

void StoplightWindow::fitDurationText(signal::BoxIndex box, const Measure& measure) {
    HWND edit = boxWindows_.at(box.value);
    const LOGFONTW message = messageFont(fontDpi_);
    // Measured in the message font, which the box has while it is measured.
    const bool hadMessageFont =
        reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)) == font_.get();
    if (!hadMessageFont)
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // Only as much of the text as fitting it needs.
    std::wstring text(LongestMeasured + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(edit, text.data(), static_cast<int>(text.size() + 1))));
    const double points =
        durationPoints(pointsOf(message, dpi_), textArea(edit), runtime::toUtf8(text), measure);
    if (heightAt(points, dpi_) == message.lfHeight) {
        // The message font itself: a font is changed, and drawn, only when it must be.
        if (!hadMessageFont)
            InvalidateRect(edit, nullptr, TRUE);
        boxFonts_.at(box.value).reset();
        return;
    }
    runtime::UniqueFont fitted = fontAt(message, points, dpi_);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.get()), TRUE);
    boxFonts_.at(box.value) = std::move(fitted);
}

} // namespace ostavrin::window::win32
