// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "message_font.h"
#include "win32/core_names.h"

#include "density.h"
#include "procedure.h"
#include "unicode.h"

#include <cmath>

namespace ostavrin::win32 {

// The system's message font, at the window's density.
LOGFONTW messageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    // The system checks this size and fails the call if it is not set.
    metrics.cbSize = sizeof metrics;
    using ForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
    static const auto forDpi =
        optionalFunction<ForDpi>(L"user32.dll", "SystemParametersInfoForDpi");
    // The per-density call returns a height already scaled for dpi; only the fallback below has to
    // scale.
    if (forDpi == nullptr || !forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof metrics.lfMessageFont,
                       &metrics.lfMessageFont);
        // The fallback's height is for the system's density: -12 at 96 becomes -18 at 144.
        metrics.lfMessageFont.lfHeight = MulDiv(
            metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(systemDpi()));
    }
    return metrics.lfMessageFont;
}

double pointsOf(const LOGFONTW& font, UINT dpi) {
    // The height's sign only says how it is measured, so it is dropped: -12 at 96 dpi is 9 points.
    return std::abs(font.lfHeight) * 72.0 / dpi;
}
LONG heightAt(double points, UINT dpi) {
    // Negative asks for the height of the characters without internal leading; a positive one
    // would mean the cell. 9 points at 144 dpi give -18.
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}
UniqueFont fontAt(LOGFONTW font, double points, UINT dpi) {
    font.lfHeight = heightAt(points, dpi);
    return UniqueFont(CreateFontIndirectW(&font));
}

TextExtent TextMeasurer::extent(std::string_view text, double points) {
    // The text is copied, since the view may not outlive the call. Sizes match only when exactly
    // equal.
    auto key = std::make_pair(std::string(text), points);
    if (const auto known = extents_.find(key); known != extents_.end())
        return known->second;
    TextExtent found{};
    if (dc_ != nullptr) {
        auto& sized = fonts_[points];
        // Made once for each size and then kept; an empty entry, left by a failed creation, is
        // tried again.
        if (!sized)
            sized = fontAt(font_, points, dpi_);
        HGDIOBJ previous = SelectObject(dc_, sized.get());
        // Only the first selection returns the font the DC came with; later ones return a font
        // from fonts_.
        if (original_ == nullptr)
            original_ = previous;
        const std::wstring wide = toUtf16(text);
        SIZE size{};
        GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
        // An edit control's line is as tall as the font's cells.
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        found = {static_cast<int>(size.cx),
                 static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading)};
    }
    // Without a DC the zero extent is remembered too.
    extents_.emplace(std::move(key), found);
    return found;
}

} // namespace ostavrin::win32
