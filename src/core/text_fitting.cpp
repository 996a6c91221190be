// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "text_fitting.h"

#include "core/access_key.h"

#include "core/form1.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ostavrin::window {

namespace {

bool fitsAt(double points, TextExtent available, std::string_view text, const Measure& measure) {
    const TextExtent extent = measure(text, points);
    return extent.width <= available.width && extent.height <= available.height;
}

// The largest size, in half points from `base` down, at which each of
// `texts` fits in `available` pixels; `smallest` if none larger does.
double fitted(double base, double smallest, TextExtent available,
              const std::vector<std::string>& texts, const Measure& measure) {
    const auto fits = [&](double points) {
        return std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return fitsAt(points, available, text, measure);
        });
    };
    if (base <= smallest || fits(base))
        return base;
    // Widths and heights grow with the size: a first guess from the widest
    // and tallest text nearly always fits.
    double scale = 1;
    for (const std::string& text : texts) {
        const TextExtent extent = measure(text, base);
        if (extent.width > 0)
            scale = std::min(scale, double(available.width) / extent.width);
        if (extent.height > 0)
            scale = std::min(scale, double(available.height) / extent.height);
    }
    double points = std::max(smallest, std::floor(base * scale * 2) / 2);
    while (points > smallest && !fits(points))
        points -= 0.5;
    // Sizes are whole pixels: a guess may be a little short.
    while (points + 0.5 < base && fits(points + 0.5))
        points += 0.5;
    return points;
}

constexpr double Smallest = 5.0;

// Any whole number of up to ten digits with its sign, in whichever digit the
// font draws widest.
const std::vector<std::string>& longestDurations() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> longest;
        for (char digit = '0'; digit <= '9'; ++digit) {
            std::string text(11, digit);
            text.front() = '+';
            longest.push_back(std::move(text));
        }
        return longest;
    }();
    return texts;
}

} // namespace

double captionPoints(double base, TextExtent available, const Measure& measure) {
    // As the button shows them: in another language a caption may gain its
    // access key after it.
    return fitted(base, Smallest, available,
                  {readCaption(withAccessKey(signal::StartCaption)).text,
                   readCaption(withAccessKey(signal::StopCaption)).text},
                  measure);
}

double durationPoints(double base, TextExtent available, std::string_view text,
                      const Measure& measure) {
    // A text longer than any accepted duration is not measured: however
    // long, it is shown at the floor and scrolls.
    const bool measured = text.size() <= LongestMeasured;
    // The usual case, a duration that fits at the user's size, takes one
    // measurement: the floor below is never above that size.
    if (measured && fitsAt(base, available, text, measure))
        return base;
    const double floor = fitted(base, Smallest, available, longestDurations(), measure);
    if (floor >= base || !measured)
        return floor;
    return std::max(floor, fitted(base, floor, available, {std::string(text)}, measure));
}

} // namespace ostavrin::window
