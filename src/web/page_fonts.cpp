// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "page_fonts.h"

#include "core/text_fitting.h"
#include "page.h"

#include <cmath>
#include <map>
#include <string>

namespace ostavrin::web {

namespace {

// CSS pixels are 1/96 inch, points 1/72.
constexpr double PixelsPerPoint = 96.0 / 72.0;

struct Fitting {
    double base; // points
    window::TextExtent room;
};

// Each element's size as the page's style first gave it, before any fitting.
Fitting fittingOf(int row) {
    static std::map<int, Fitting> known;
    const auto found = known.find(row);
    if (found != known.end())
        return found->second;
    double room[2] = {};
    page_text_room(row, room);
    const Fitting fitting{page_font_size(row) / PixelsPerPoint,
                          {int(std::floor(room[0])), int(std::floor(room[1]))}};
    known.emplace(row, fitting);
    return fitting;
}

window::Measure measureIn(int row) {
    return [row](std::string_view text, double points) {
        double extent[2] = {};
        page_measure(row, std::string(text).c_str(), points * PixelsPerPoint, extent);
        return window::TextExtent{int(std::ceil(extent[0])), int(std::ceil(extent[1]))};
    };
}

void setPoints(int row, double points) {
    page_set_font_size(row, points * PixelsPerPoint);
}

} // namespace

void fitCaptions(int row) {
    // The room the core gives every toolkit's button, in CSS pixels.
    setPoints(row, window::captionPoints(
                       fittingOf(row).base,
                       window::captionRoom(window::LayoutTable.at(std::size_t(row)), 96, 96),
                       measureIn(row)));
}

void fitDurationText(int row, std::string_view text) {
    const Fitting fitting = fittingOf(row);
    // The caret takes a pixel beside the text.
    const window::TextExtent room{fitting.room.width - 1, fitting.room.height};
    setPoints(row, window::durationPoints(fitting.base, room, text, measureIn(row)));
}

} // namespace ostavrin::web
