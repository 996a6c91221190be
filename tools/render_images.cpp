// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Renders the README's images from the real window on the offscreen platform:
// the window as it opens, and one frame per phase of a running cycle.
// usage: render_images OUTPUT-FOLDER
//        render_images --check DATA-FOLDER
// Writes screenshot.png, and cycle-1.png .. cycle-3.png (green, yellow, red),
// in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and
// report.png, the report of a decimal comma in the green box.
// With --check it writes nothing and fails when the folder's screenshot.png
// or cycle.gif no longer shows what the window shows.
// The text is drawn in DejaVu Sans at 9 points, whatever the desktop's font,
// so that the images depend on the program alone.

#include "core/language.h"
#include "qt/stoplight_window.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The window's frames: as it opens, then green, yellow and red running.
std::vector<QImage> render() {
    ostavrin::window::StoplightWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    std::vector<QImage> frames;
    const auto grab = [&] {
        QApplication::processEvents();
        frames.push_back(window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    };
    grab();
    // Start it with a real click, then step the phases without waiting.
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    for (int phase = 1; phase <= 3; ++phase) {
        if (phase > 1)
            window.findChild<ostavrin::runtime::QtTimer*>("Timer1")->deliverTick();
        grab();
    }
    return frames;
}

// The report of "2,5" typed into the green box, as it shows over the window.
QImage renderReport() {
    ostavrin::window::StoplightWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    auto* box = window.findChild<QLineEdit*>("Text1");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "2,5");
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QImage shown;
    const bool shownInTime = QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<QMessageBox*>(top); report && report->isVisible()) {
                QApplication::processEvents();
                shown = report->grab().toImage().convertToFormat(QImage::Format_RGB32);
                report->done(0);
                return true;
            }
        return false;
    });
    return shownInTime ? shown : QImage();
}

// Whether `shown` is `wanted` to within `tolerance` in each channel: a GIF's
// palette shifts the shades of smoothed text a little.
bool alike(const QImage& shown, const QImage& wanted, int tolerance) {
    if (shown.size() != wanted.size())
        return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = wanted.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > tolerance ||
                std::abs(qGreen(a) - qGreen(b)) > tolerance ||
                std::abs(qBlue(a) - qBlue(b)) > tolerance)
                return false;
        }
    return true;
}

int check(const QDir& folder, const std::vector<QImage>& frames) {
    int stale = 0;
    const auto fail = [&](const char* what) {
        std::fprintf(stderr,
                     "render_images: %s in %s does not show the window as it is now; "
                     "run tools/render-images.sh\n",
                     what, qPrintable(folder.path()));
        ++stale;
    };
    const QImage screenshot(folder.filePath("screenshot.png"));
    if (!alike(screenshot.convertToFormat(QImage::Format_RGB32), frames[0], 0))
        fail("screenshot.png");
    // Each phase for its default duration, in order.
    QImageReader cycle(folder.filePath("cycle.gif"));
    const int delays[] = {3000, 500, 1500};
    for (std::size_t phase = 1; phase < frames.size(); ++phase) {
        const QImage frame = cycle.read();
        if (frame.isNull() ||
            !alike(frame.convertToFormat(QImage::Format_RGB32), frames[phase], 24) ||
            cycle.nextImageDelay() != delays[phase - 1]) {
            fail("cycle.gif");
            break;
        }
    }
    return stale == 0 ? 0 : 1;
}

bool save(const QImage& image, const QDir& folder, const QString& name) {
    if (image.save(folder.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "render_images: cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool checking = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !checking) {
        std::fprintf(stderr, "usage: render_images OUTPUT-FOLDER\n"
                             "       render_images --check DATA-FOLDER\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    // At no zoom, whatever the user's settings say.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));

    // The committed images are the English window's.
    if (!checking)
        ostavrin::texts::chooseLanguage(
            ostavrin::texts::posixPreferences([](const char* name) { return std::getenv(name); }));
    const std::vector<QImage> frames = render();
    if (frames.size() != 4)
        return 1;
    if (checking)
        return check(folder, frames);
    if (!save(renderReport(), folder, "report.png"))
        return 1;
    if (!save(frames[0], folder, "screenshot.png"))
        return 1;
    for (int phase = 1; phase <= 3; ++phase)
        if (!save(frames[static_cast<std::size_t>(phase)], folder,
                  QStringLiteral("cycle-%1.png").arg(phase)))
            return 1;
    return 0;
}
