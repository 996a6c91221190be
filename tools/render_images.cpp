// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Renders the README's images from the real window on the offscreen platform:
// the window as it opens, and one frame per phase of a running cycle.
// usage: render_images OUTPUT-FOLDER
// Writes screenshot.png, and cycle-1.png .. cycle-3.png (green, yellow, red).

#include "qt/stoplight_window.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    if (window.grab().save(folder.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "render_images: cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_images OUTPUT-FOLDER\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    ostavrin::window::StoplightWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (!save(window, folder, "screenshot.png"))
        return 1;

    // Start it with a real click, then step the phases without waiting.
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    for (int phase = 1; phase <= 3; ++phase) {
        if (phase > 1)
            window.findChild<ostavrin::runtime::QtTimer*>("Timer1")->deliverTick();
        if (!save(window, folder, QStringLiteral("cycle-%1.png").arg(phase)))
            return 1;
    }
    return 0;
}
