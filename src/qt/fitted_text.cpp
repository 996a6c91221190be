// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "fitted_text.h"
#include "qt/core_names.h"

#include "core/form1.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <string_view>

namespace ostavrin::qt {

Measure measureWith(const QFont& font) {
    return [font](std::string_view text, double points) {
        QFont sized = font;
        sized.setPointSizeF(points);
        const QFontMetrics metrics(sized);
        const QString shown = qs(text);
        // The box centres the font's line, not the text's ink: what lies
        // above the baseline must fit, digits having nothing below it.
        return TextExtent{metrics.horizontalAdvance(shown), metrics.ascent()};
    };
}

void fitCaptions(QPushButton& button, TextExtent room) {
    QFont font = button.font();
    if (font.pointSizeF() <= 0)
        return;
    const double points = captionPoints(font.pointSizeF(), room, measureWith(font));
    if (points == font.pointSizeF())
        return;
    font.setPointSizeF(points);
    button.setFont(font);
}

void fitDurationText(QLineEdit& box) {
    const QFont base = box.parentWidget() != nullptr ? box.parentWidget()->font() : box.font();
    if (base.pointSizeF() <= 0)
        return;
    const double points =
        durationPoints(base.pointSizeF(), durationTextArea(box),
                       box.text().left(static_cast<qsizetype>(LongestMeasured) + 1).toStdString(),
                       measureWith(base));
    if (box.font().pointSizeF() == points)
        return;
    QFont font = base;
    font.setPointSizeF(points);
    box.setFont(font);
}

TextExtent durationTextArea(const QLineEdit& box) {
    // Inside the style's frame, less the two pixels the box keeps clear on
    // either side and one for the cursor; two clear above and below, as the
    // box centres its line to the pixel.
    constexpr int kTextMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(), box.size());
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QMargins margins = box.textMargins();
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return {contents.width() - margins.left() - margins.right() - 2 * kTextMargin - 1,
            contents.height() - margins.top() - margins.bottom() - 4};
}

} // namespace ostavrin::qt
