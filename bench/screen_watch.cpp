// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Watches a window's lamps through the X server as the user sees them: the
// server reports each drawing into the window (XDamage), and after each
// report the lamps' pixels are read back. Nothing is sampled on a clock; the
// watcher sleeps until the server tells it of a change.
//
//   screen_watch cycle WINDOW PID[,PID...] SECONDS GREEN_MS YELLOW_MS RED_MS [off]
//       Presses the window's button (XTest), watches SECONDS, presses it again.
//       The pointer rests on the button, as a user leaves it; with "off", it
//       is moved off the window once the button is pressed.
//       Prints "error MS" for each phase between two changes seen (its length
//       minus its lamp's duration), then "usage PHASES WAKEUPS CPU_US": the
//       process's voluntary context switches (all threads) and CPU time over
//       those phases, summed over the processes given.
//   screen_watch press WINDOW PID[,PID...] COUNT
//       With the signal stopped, presses the red and the green lamp in turns,
//       COUNT times, and prints "press MS" from each press to the frame that
//       shows that lamp lit.
//   screen_watch stop WINDOW PID[,PID...] COUNT
//       COUNT times: presses the button to start the signal, lets it run
//       for 50 to 250 ms, and stops it, by a click on the button and by Space
//       in turns; prints "stop click MS" or "stop key MS" from that input's
//       release, as the X server has it, to the last change of the lamps
//       seen before they rest for 500 ms ("stop click none" if they never
//       do within 5 s).
// All end with "frames SEEN ODD": the frames read back, and those that
// showed no lamp or more than one lit. WINDOW may be "ID+LEFT+TOP" for a
// window that shows the client area at that place in it (a compositor's
// output window).

#include "screen_layout.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

using namespace ostavrin::bench;
using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Processes' voluntary context switches and CPU time, summed over their threads.
struct Counters {
    long wakeups = 0;
    long long cpuNanoseconds = 0;
};

Counters countersOf(const std::vector<long>& pids) {
    Counters total;
    for (const long pid : pids) {
        std::error_code error;
        const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
        for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
            std::ifstream status(task.path() / "status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                    total.wakeups += std::stol(line.substr(24));
            std::ifstream schedstat(task.path() / "schedstat");
            long long onCpu = 0;
            if (schedstat >> onCpu)
                total.cpuNanoseconds += onCpu;
        }
    }
    return total;
}

// "PID[,PID...]"
std::vector<long> parsePids(const char* text) {
    std::vector<long> pids;
    for (char* end = nullptr;; ++text) {
        pids.push_back(std::strtol(text, &end, 10));
        text = end;
        if (*text != ',')
            return pids;
    }
}

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

class Watcher {
  public:
    Watcher(Display* display, Window window, int left, int top)
        : display_(display), window_(window), left_(left), top0_(top) {
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &errorBase))
            throw std::runtime_error("the X server has no DAMAGE extension");
        damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
        XSync(display_, False);
        // The lamps' column, from the top of the red lamp to the bottom of the green.
        top_ = top0_ + LampRects[2].y;
        height_ = LampRects[0].y + LampRects[0].height - LampRects[2].y;
        lit_ = read();
    }
    ~Watcher() { XDamageDestroy(display_, damage_); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // The lamps lit now, a bit each: 1 green, 2 yellow, 4 red.
    int lit() const { return lit_; }
    long frames() const { return frames_; }
    long odd() const { return odd_; }

    // Waits until the window is drawn into or `until` comes, and reads the
    // lamps back once for every batch of reports: the moment the report
    // came, or nothing at the deadline.
    std::optional<Clock::time_point> waitForFrame(Clock::time_point until) {
        for (;;) {
            if (XPending(display_) == 0) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
                if (left.count() <= 0)
                    return std::nullopt;
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                poll(&fd, 1, int(left.count()));
                if (XPending(display_) == 0)
                    continue;
            }
            const auto at = Clock::now();
            bool damaged = false;
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                damaged |= event.type == damageEvent_ + XDamageNotify;
            }
            if (!damaged)
                continue;
            lit_ = read();
            ++frames_;
            if (lit_ != 1 && lit_ != 2 && lit_ != 4 && ++odd_ == 1)
                std::fprintf(stderr,
                             "screen_watch: frame %ld is the first with lamps %d lit "
                             "(1 green, 2 yellow, 4 red)\n",
                             frames_, lit_);
            return at;
        }
    }

    // Presses and releases the first mouse button at a client point.
    void click(int x, int y) {
        Window child = 0;
        int rootX = 0, rootY = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), left_ + x, top0_ + y,
                              &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    // Moves the pointer to the screen's bottom right corner, off the window.
    void moveOff() {
        const Screen* screen = DefaultScreenOfDisplay(display_);
        XTestFakeMotionEvent(display_, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1,
                             CurrentTime);
        XFlush(display_);
    }

    // Presses and releases a key on the focused window.
    void type(KeySym key) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
    }
    // Waits until the server has taken every request sent so far.
    void sync() { XSync(display_, False); }

  private:
    int read() {
        const int x = left_ + LampRects[0].centreX();
        XImage* image =
            XGetImage(display_, window_, x, top_, 1, unsigned(height_), AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0;
        int lit = 0;
        for (int lamp = 0; lamp < 3; ++lamp) {
            const unsigned long pixel =
                XGetPixel(image, 0, top0_ + LampRects[std::size_t(lamp)].centreY() - top_);
            // Any channel well above black.
            if ((pixel & 0x808080) != 0)
                lit |= 1 << lamp;
        }
        XDestroyImage(image);
        return lit;
    }

    Display* display_;
    Window window_;
    int left_, top0_; // where the client area lies in the window
    Damage damage_ = 0;
    int damageEvent_ = 0;
    int top_ = 0, height_ = 0;
    int lit_ = 0;
    long frames_ = 0, odd_ = 0;
};

int lampOf(int lit) {
    return lit == 1 ? 0 : lit == 2 ? 1 : lit == 4 ? 2 : -1;
}

// Waits until nothing has been drawn for `quiet`, for 5 s at the most (a
// window that goes on cycling).
void settle(Watcher& watcher, std::chrono::milliseconds quiet) {
    const auto limit = Clock::now() + std::chrono::seconds(5);
    while (watcher.waitForFrame(Clock::now() + quiet) && Clock::now() < limit) {
    }
}

void cycle(Watcher& watcher, const std::vector<long>& pid, double seconds,
           const std::array<int, 3>& durations, bool pointerOff) {
    const Clock::time_point end = Clock::now() + std::chrono::microseconds(long(seconds * 1e6));
    watcher.click(ButtonRect.centreX(), ButtonRect.centreY());
    // The phases between changes seen; the counters from the first change
    // seen to the last, so that the presses' own cost is left out. The
    // pointer leaves the button only once the signal has started (a button
    // takes a press whose release it sees off itself for none), and the
    // counters then start at the next change, so that the move's cost is
    // left out too.
    bool pointerToMove = pointerOff;
    std::optional<Clock::time_point> since;
    int lamp = lampOf(watcher.lit());
    long phases = 0;
    Counters first, last;
    while (const auto at = watcher.waitForFrame(end)) {
        const int now = lampOf(watcher.lit());
        if (now < 0 || now == lamp)
            continue;
        if (pointerToMove) {
            watcher.moveOff();
            pointerToMove = false;
            lamp = now;
            continue;
        }
        if (since) {
            std::printf("error %.4f\n", milliseconds(*at - *since) - durations[std::size_t(lamp)]);
            ++phases;
            last = countersOf(pid);
        } else {
            first = countersOf(pid);
        }
        since = at;
        lamp = now;
    }
    watcher.click(ButtonRect.centreX(), ButtonRect.centreY());
    settle(watcher, std::chrono::milliseconds(300));
    if (phases > 0)
        std::printf("usage %ld %ld %.1f\n", phases, last.wakeups - first.wakeups,
                    double(last.cpuNanoseconds - first.cpuNanoseconds) / 1000);
}

void press(Watcher& watcher, int count) {
    settle(watcher, std::chrono::milliseconds(300));
    for (int sample = 0; sample < count; ++sample) {
        const int lamp = lampOf(watcher.lit()) == 2 ? 0 : 2;
        const PixelRect& r = LampRects[std::size_t(lamp)];
        const auto pressed = Clock::now();
        watcher.click(r.centreX(), r.centreY());
        const auto until = pressed + std::chrono::seconds(2);
        std::optional<Clock::time_point> shown;
        while (const auto at = watcher.waitForFrame(until))
            if (watcher.lit() & (1 << lamp)) {
                shown = at;
                break;
            }
        if (shown)
            std::printf("press %.4f\n", milliseconds(*shown - pressed));
        else
            std::printf("press none\n");
        settle(watcher, std::chrono::milliseconds(50));
    }
}

// The last change of the lamps before they rest for `quiet`, from now (now
// itself if they do not change); none if they go on changing for `limit`.
std::optional<Clock::time_point> lastChange(Watcher& watcher, std::chrono::milliseconds quiet,
                                            std::chrono::seconds limit) {
    const auto start = Clock::now();
    const auto end = start + limit;
    auto last = start;
    int lit = watcher.lit();
    while (const auto at = watcher.waitForFrame(std::min(end, last + quiet)))
        if (watcher.lit() != lit) {
            lit = watcher.lit();
            last = *at;
        }
    if (Clock::now() >= end)
        return std::nullopt;
    return last;
}

void stop(Watcher& watcher, int count) {
    settle(watcher, std::chrono::milliseconds(300));
    unsigned seed = 1;
    for (int trial = 0; trial < count; ++trial) {
        const bool byKey = trial % 2 == 1;
        watcher.click(ButtonRect.centreX(), ButtonRect.centreY());
        seed = seed * 1103515245u + 12345u;
        const auto run = std::chrono::milliseconds(50 + (seed >> 16) % 201);
        const auto until = Clock::now() + run;
        while (watcher.waitForFrame(until)) {
        }
        if (byKey)
            watcher.type(XK_space); // the button has the focus since its click
        else
            watcher.click(ButtonRect.centreX(), ButtonRect.centreY());
        watcher.sync();
        const auto released = Clock::now();
        const auto last =
            lastChange(watcher, std::chrono::milliseconds(500), std::chrono::seconds(5));
        const char* how = byKey ? "key" : "click";
        if (last)
            std::printf("stop %s %.4f\n", how, std::max(0.0, milliseconds(*last - released)));
        else
            std::printf("stop %s none\n", how);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool pointerOff = mode == "cycle" && argc == 9 && std::string(argv[8]) == "off";
    if (!((mode == "cycle" && (argc == 8 || pointerOff)) ||
          ((mode == "press" || mode == "stop") && argc == 5))) {
        std::fprintf(stderr, "usage: screen_watch cycle WINDOW PID SECONDS GREEN YELLOW RED [off]\n"
                             "       screen_watch press|stop WINDOW PID COUNT\n");
        return 2;
    }
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "screen_watch: no X display\n");
        return 1;
    }
    char* rest = nullptr;
    const Window window = std::strtoul(argv[2], &rest, 0);
    int left = 0, top = 0;
    if (*rest == '+')
        std::sscanf(rest, "+%d+%d", &left, &top);
    const std::vector<long> pid = parsePids(argv[3]);
    try {
        Watcher watcher(display.get(), window, left, top);
        if (mode == "cycle")
            cycle(watcher, pid, std::atof(argv[4]),
                  {std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])}, pointerOff);
        else if (mode == "press")
            press(watcher, std::atoi(argv[4]));
        else
            stop(watcher, std::atoi(argv[4]));
        std::printf("frames %ld %ld\n", watcher.frames(), watcher.odd());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen_watch: %s\n", e.what());
        return 1;
    }
    return 0;
}
