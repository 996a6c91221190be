// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The system's message font at a density, that font at other sizes, and the
// size of text drawn in it.

#include "core/text_fitting.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace ostavrin::win32 {

using window::Measure;
using window::TextExtent;

// The system's message font, at `dpi`.
LOGFONTW messageFont(UINT dpi);
// The size of `font` in points at `dpi`, its height at a size, and the font
// at a size.
double pointsOf(const LOGFONTW& font, UINT dpi);
LONG heightAt(double points, UINT dpi);
UniqueFont fontAt(LOGFONTW font, double points, UINT dpi);

// How wide and tall text is drawn in the message font at a size in points.
// Fitting asks for the same few sizes and texts again and again (each box
// the same longest durations), so one memory device context serves a whole
// layout, each size's font is made once and each answer is kept.
class TextMeasurer {
  public:
    TextMeasurer(const LOGFONTW& font, UINT dpi)
        : font_(font), dpi_(dpi), dc_(CreateCompatibleDC(nullptr)) {}
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;
    ~TextMeasurer() {
        if (dc_ != nullptr) {
            SelectObject(dc_, original_);
            DeleteDC(dc_);
        }
    }

    Measure measure() {
        return [this](std::string_view text, double points) { return extent(text, points); };
    }

  private:
    TextExtent extent(std::string_view text, double points);

    LOGFONTW font_;
    UINT dpi_;
    HDC dc_;
    HGDIOBJ original_ = nullptr;
    std::map<double, UniqueFont> fonts_;
    std::map<std::pair<std::string, double>, TextExtent> extents_;
};

} // namespace ostavrin::win32
