// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "signal/form1.h"

#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ostavrin::window {

namespace {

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

void fitFont(QWidget& widget, int available, const QStringList& texts) {
    constexpr qreal kSmallest = 5.0;
    QFont font = widget.font();
    const auto widest = [&] {
        const QFontMetrics metrics(font);
        int most = 0;
        for (const QString& text : texts)
            most = std::max(most, metrics.horizontalAdvance(text));
        return most;
    };
    const int needed = widest();
    if (needed <= available || font.pointSizeF() <= 0)
        return;
    // Half points, rounded down.
    font.setPointSizeF(
        std::max(kSmallest, std::floor(font.pointSizeF() * available / needed * 2) / 2));
    while (font.pointSizeF() > kSmallest && widest() > available)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    widget.setFont(font);
}

void fitCaptions(QPushButton& button, int width) {
    constexpr int kMargin = 8; // the style's frame and padding, both sides
    fitFont(button, width - kMargin, {qs(signal::StartCaption), qs(signal::StopCaption)});
}

void fitDurations(QLineEdit& box, QSize size) {
    // Where the box draws its text: inside the style's frame, less the two
    // pixels the box keeps clear on either side and one for the cursor.
    constexpr int kTextMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(), size);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QMargins margins = box.textMargins();
    const int available =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).width() -
        margins.left() - margins.right() - 2 * kTextMargin - 1;
    // Any whole number of up to ten digits with its sign, in whichever digit
    // the font draws widest.
    QStringList longest;
    for (char digit = '0'; digit <= '9'; ++digit)
        longest.append(QStringLiteral("+") + QString(10, QChar(digit)));
    fitFont(box, available, longest);
}

} // namespace ostavrin::window
