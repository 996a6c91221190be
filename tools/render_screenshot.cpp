// Renders the window as it opens, on the offscreen platform, to a PNG.
// usage: render_screenshot OUTPUT.png

#include "window/stoplight_window.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_screenshot OUTPUT.png\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ostavrin::window::StoplightWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
