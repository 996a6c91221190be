// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "application_icon.h"
#include "qt/core_names.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace ostavrin::qt {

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

} // namespace ostavrin::qt
