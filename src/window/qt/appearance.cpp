// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "signal/form1.h"

#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ostavrin::window {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An image known to be PNG, read by the toolkit's own decoder. Left to
// guess, the reader would first ask every image-format plugin whether it
// reads the file, loading each one.
QPixmap png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon applicationIcon() {
    QIcon icon;
    icon.addPixmap(png(QStringLiteral(":/ostavrin/16x16.png")));
    icon.addPixmap(png(QStringLiteral(":/ostavrin/32x32.png")));
    return icon;
}

void fitCaptions(QPushButton& button, int width) {
    constexpr int kMargin = 8; // the style's frame and padding, both sides
    constexpr qreal kSmallest = 6.0;
    QFont font = button.font();
    const auto widest = [&] {
        const QFontMetrics metrics(font);
        return std::max(metrics.horizontalAdvance(qs(signal::StartCaption)),
                        metrics.horizontalAdvance(qs(signal::StopCaption)));
    };
    const int available = width - kMargin;
    const int needed = widest();
    if (needed <= available || font.pointSizeF() <= 0)
        return;
    // Half points, rounded down.
    font.setPointSizeF(
        std::max(kSmallest, std::floor(font.pointSizeF() * available / needed * 2) / 2));
    while (font.pointSizeF() > kSmallest && widest() > available)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button.setFont(font);
}
} // namespace ostavrin::window
