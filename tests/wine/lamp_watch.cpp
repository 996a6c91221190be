// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
//
// Reads a window's pixels straight from the X server, fast enough to time the
// lamps of a program running under Wine.
//
//   lamp_watch watch WINDOW SECONDS INTERVAL_US X,Y [X,Y...]
//       Samples the points (relative to the window) every INTERVAL_US and
//       prints "MS R,G,B [R,G,B...]" at the start and at every change, MS in
//       milliseconds from the first sample. Ends after SECONDS, or with status
//       1 when the window goes away.
//   lamp_watch startup NAME X,Y R,G,B TIMEOUT_S -- COMMAND [ARGS...]
//       Starts COMMAND, waits until a window named NAME shows the colour
//       R,G,B at X,Y, asks the window to close as a window manager does and
//       waits for COMMAND to end. Prints "STARTUP_MS EXIT_STATUS".

#include "e2e/wm_delete.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
    int x, y;
};

struct Rgb {
    unsigned r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::optional<Point> parsePoint(const char* text) {
    Point p{};
    char end = 0;
    if (std::sscanf(text, "%d,%d%c", &p.x, &p.y, &end) != 2) {
        return std::nullopt;
    }
    return p;
}

std::optional<Rgb> parseRgb(const char* text) {
    Rgb c{};
    char end = 0;
    if (std::sscanf(text, "%u,%u,%u%c", &c.r, &c.g, &c.b, &end) != 3) {
        return std::nullopt;
    }
    return c;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Errors such as BadWindow or BadMatch (a window that went away or is not
// viewable) must not end the program: the caller sees a failed read.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Reads the colours at the points, in one request for their bounding box.
class PixelReader {
  public:
    PixelReader(Display* display, Window window, std::vector<Point> points)
        : display_(display), window_(window), points_(std::move(points)) {
        left_ = right_ = points_.front().x;
        top_ = bottom_ = points_.front().y;
        for (const Point& p : points_) {
            left_ = std::min(left_, p.x);
            right_ = std::max(right_, p.x);
            top_ = std::min(top_, p.y);
            bottom_ = std::max(bottom_, p.y);
        }
    }

    std::optional<std::vector<Rgb>> read() const {
        XImage* image = XGetImage(display_, window_, left_, top_, right_ - left_ + 1,
                                  bottom_ - top_ + 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return std::nullopt;
        }
        std::vector<Rgb> colours;
        for (const Point& p : points_) {
            const unsigned long pixel = XGetPixel(image, p.x - left_, p.y - top_);
            colours.push_back({static_cast<unsigned>((pixel >> 16) & 0xff),
                               static_cast<unsigned>((pixel >> 8) & 0xff),
                               static_cast<unsigned>(pixel & 0xff)});
        }
        XDestroyImage(image);
        return colours;
    }

  private:
    Display* display_;
    Window window_;
    std::vector<Point> points_;
    int left_, top_, right_, bottom_;
};

void printColours(double ms, const std::vector<Rgb>& colours) {
    std::printf("%.3f", ms);
    for (const Rgb& c : colours) {
        std::printf(" %u,%u,%u", c.r, c.g, c.b);
    }
    std::printf("\n");
    std::fflush(stdout);
}

int watch(Display* display, int argc, char* argv[]) {
    if (argc < 6) {
        return 2;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const double seconds = std::atof(argv[3]);
    const auto interval = std::chrono::microseconds(std::atol(argv[4]));
    std::vector<Point> points;
    for (int i = 5; i < argc; ++i) {
        const auto p = parsePoint(argv[i]);
        if (!p) {
            std::fprintf(stderr, "lamp_watch: not a point: %s\n", argv[i]);
            return 2;
        }
        points.push_back(*p);
    }
    const PixelReader reader(display, window, points);
    const auto start = Clock::now();
    std::optional<std::vector<Rgb>> last;
    long samples = 0;
    double previous = 0, longestGap = 0;
    while (msSince(start) < seconds * 1000.0) {
        const auto colours = reader.read();
        const double ms = msSince(start);
        if (!colours) {
            std::fprintf(stderr, "lamp_watch: window %s cannot be read any more\n", argv[2]);
            return 1;
        }
        ++samples;
        longestGap = std::max(longestGap, ms - previous);
        previous = ms;
        if (!last || *colours != *last) {
            printColours(ms, *colours);
            last = colours;
        }
        std::this_thread::sleep_for(interval);
    }
    // How well the watch saw: a loaded machine may starve it.
    std::fprintf(stderr, "lamp_watch: %ld samples, at most %.1f ms apart\n", samples, longestGap);
    return 0;
}

// A window named NAME anywhere in the tree below ROOT, or 0.
Window findByName(Display* display, Window root, const char* name) {
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* windowName = nullptr;
        if (XFetchName(display, children[i], &windowName) != 0 && windowName != nullptr) {
            if (std::strcmp(windowName, name) == 0) {
                found = children[i];
            }
            XFree(windowName);
        }
        if (found == 0) {
            found = findByName(display, children[i], name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

int startup(Display* display, int argc, char* argv[]) {
    if (argc < 8 || std::strcmp(argv[6], "--") != 0) {
        return 2;
    }
    const char* name = argv[2];
    const auto point = parsePoint(argv[3]);
    const auto colour = parseRgb(argv[4]);
    const double timeout = std::atof(argv[5]);
    if (!point || !colour) {
        std::fprintf(stderr, "lamp_watch: bad point or colour\n");
        return 2;
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[7], argv + 7);
        std::perror("lamp_watch: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("lamp_watch: fork");
        return 1;
    }
    Window window = 0;
    std::optional<double> shown;
    while (!shown && msSince(start) < timeout * 1000.0) {
        if (window == 0) {
            window = findByName(display, DefaultRootWindow(display), name);
        }
        if (window != 0) {
            const auto colours = PixelReader(display, window, {*point}).read();
            if (colours && colours->front() == *colour) {
                shown = msSince(start);
            }
        }
        if (!shown) {
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
    }
    if (!shown) {
        std::fprintf(stderr, "lamp_watch: no window %s showing %s at %s within %s s\n", name,
                     argv[4], argv[3], argv[5]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    askToClose(display, window);
    int status = 0;
    waitpid(child, &status, 0);
    std::printf("%.3f %d\n", *shown,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "lamp_watch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int status = 2;
    if (argc > 1 && std::strcmp(argv[1], "watch") == 0) {
        status = watch(display, argc, argv);
    } else if (argc > 1 && std::strcmp(argv[1], "startup") == 0) {
        status = startup(display, argc, argv);
    }
    if (status == 2) {
        std::fprintf(stderr, "usage: lamp_watch watch WINDOW SECONDS INTERVAL_US X,Y...\n"
                             "       lamp_watch startup NAME X,Y R,G,B TIMEOUT_S -- COMMAND...\n");
    }
    XCloseDisplay(display);
    return status;
}
