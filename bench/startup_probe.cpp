// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Loaded into a Qt program with LD_PRELOAD: when the program's first frame
// has been painted, writes the moment (CLOCK_MONOTONIC, ns) and the peak
// resident memory so far (kB) and how many image-format plugins are loaded
// to the file descriptor named by OSTAVRIN_PROBE_FD, then ends the process.
// With OSTAVRIN_PROBE_FRAME naming a file, it first saves the window as it
// is then to that file, as PNG.

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <time.h>
#include <unistd.h>

namespace {

long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Image-format plugins mapped into the process (each once, however many
// times the maps list it).
int imageFormatPlugins() {
    std::ifstream maps("/proc/self/maps");
    std::string line, last;
    int count = 0;
    while (std::getline(maps, line)) {
        const auto at = line.find("/imageformats/");
        if (at == std::string::npos)
            continue;
        const std::string path = line.substr(line.find('/'));
        if (path != last)
            ++count;
        last = path;
    }
    return count;
}

class FirstFrame : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // The whole window is painted and flushed before the next turn
            // of the event loop.
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

  private:
    static void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        const char* fd = std::getenv("OSTAVRIN_PROBE_FD");
        char line[80];
        const int size = std::snprintf(line, sizeof line, "%lld %ld %d\n", ns,
                                       peakResidentKilobytes(), imageFormatPlugins());
        if (const char* frame = std::getenv("OSTAVRIN_PROBE_FRAME"))
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    window->grab().save(QString::fromLocal8Bit(frame), "PNG");
        if (fd != nullptr && size > 0)
            (void)!write(std::atoi(fd), line, static_cast<std::size_t>(size));
        _exit(0);
    }
    bool seen_ = false;
};

void installProbe() {
    static FirstFrame probe;
    QCoreApplication::instance()->installEventFilter(&probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
