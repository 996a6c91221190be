// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// Where the client area (Form1) and each control lie, in pixels of the
// rendered window at 96 dpi and at twice that density, as the fixtures that
// the end-to-end tests read give them (tests/fixtures/places, and
// places-rtl for the window lying right to left); and how to find them on
// the window's picture.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostavrin::testing {

struct Place {
    std::string name;
    QRect at1x, at2x;
};

inline std::vector<Place> readPlaces(const char* path) {
    std::vector<Place> places;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream row(line);
        Place place;
        std::array<int, 8> n{};
        if (line.starts_with('#') ||
            !(row >> place.name >> n[0] >> n[1] >> n[2] >> n[3] >> n[4] >> n[5] >> n[6] >> n[7]))
            continue;
        place.at1x = QRect(n[0], n[1], n[2], n[3]);
        place.at2x = QRect(n[4], n[5], n[6], n[7]);
        places.push_back(std::move(place));
    }
    return places;
}

inline const Place& placeIn(const std::vector<Place>& places, std::string_view name) {
    const auto found = std::ranges::find(places, name, &Place::name);
    if (found != places.end())
        return *found;
    ADD_FAILURE() << "no place for " << name;
    static const Place none;
    return none;
}

// The scale of this run (QT_SCALE_FACTOR) picks the column.
inline QRect expectedPlace(const Place& place, qreal scale) {
    EXPECT_TRUE(scale == 1 || scale == 2) << "no expectations at scale " << scale;
    return scale == 2 ? place.at2x : place.at1x;
}

inline QRect devicePixels(const QWidget* widget, qreal scale) {
    const QRect g = widget->geometry();
    return {QPoint(qRound(g.x() * scale), qRound(g.y() * scale)),
            QSize(qRound(g.width() * scale), qRound(g.height() * scale))};
}

// The bounding box of the pixels of one colour connected to `seed`, and
// how many there are.
inline std::pair<QRect, int> regionAt(const QImage& image, QPoint seed) {
    const QRgb colour = image.pixel(seed);
    std::vector<bool> seen(std::size_t(image.width() * image.height()), false);
    std::vector<QPoint> todo{seed};
    QRect box;
    int count = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!image.rect().contains(p))
            continue;
        const std::size_t at = std::size_t(p.y() * image.width() + p.x());
        if (seen[at] || image.pixel(p) != colour)
            continue;
        seen[at] = true;
        box |= QRect(p, QSize(1, 1));
        ++count;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(p + step);
    }
    return {box, count};
}

} // namespace ostavrin::testing
