// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The on-screen benchmark's limit: a bare X window (plain Xlib) with the
// program's lamps at the same places, cycling them on absolute kernel sleeps.
// A press on the button's place starts or stops the cycle; a press on a lamp
// lights it. Each change is drawn off-screen and reaches the window in one
// copy, so no frame shows two lamps or none.
//
// usage: bare_x_window GREEN_MS YELLOW_MS RED_MS [LEFT]
//   LEFT: where on the screen (beside the program's window by default)

#include "bench_support.h"
#include "screen_layout.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sys/prctl.h>

namespace {

using namespace ostavrin::bench;

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

class BareWindow {
  public:
    BareWindow(Display* display, std::array<int, 3> durations, int left)
        : display_(display), durations_(durations) {
        const int screen = DefaultScreen(display_);
        // Beside the program's window, so that neither hides the other.
        window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), left, 0, ClientWidth,
                                      ClientHeight, 0, 0, 0xF0F0F0);
        XStoreName(display_, window_, "Bare X window");
        // Where it asked to be, under a window manager too.
        XSizeHints hints{};
        hints.flags = USPosition | PPosition;
        hints.x = left;
        XSetWMNormalHints(display_, window_, &hints);
        XSelectInput(display_, window_, ExposureMask | ButtonPressMask);
        frame_ = XCreatePixmap(display_, window_, ClientWidth, ClientHeight,
                               unsigned(DefaultDepth(display_, screen)));
        gc_ = XCreateGC(display_, frame_, 0, nullptr);
        // A copy from the pixmap exposes nothing: no NoExpose event back.
        XSetGraphicsExposures(display_, gc_, False);
        drawAll();
        XMapWindow(display_, window_);
        XFlush(display_);
    }
    ~BareWindow() {
        XFreeGC(display_, gc_);
        XFreePixmap(display_, frame_);
        XDestroyWindow(display_, window_);
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    // Runs until the window's connection ends.
    void run() {
        std::thread cycler([this] { cycle(); });
        cyclerThread_ = cycler.native_handle();
        XEvent event;
        for (;;) {
            XNextEvent(display_, &event);
            if (event.type == Expose && event.xexpose.count == 0) {
                const std::lock_guard lock(mutex_);
                show();
            } else if (event.type == ButtonPress) {
                pressed(event.xbutton.x, event.xbutton.y);
            }
        }
    }

  private:
    void fill(const PixelRect& r, unsigned long rgb) {
        XSetForeground(display_, gc_, rgb);
        XFillRectangle(display_, frame_, gc_, r.x, r.y, unsigned(r.width), unsigned(r.height));
    }
    void drawAll() {
        fill({0, 0, ClientWidth, ClientHeight}, 0xF0F0F0);
        fill(HousingRect, 0);
        fill(ButtonRect, 0xE0E0E0);
        drawLamps();
    }
    void drawLamps() {
        for (int lamp = 0; lamp < 3; ++lamp)
            fill(LampRects[std::size_t(lamp)], lamp == lit_ ? LitRgb[std::size_t(lamp)] : 0);
    }
    void show() {
        XCopyArea(display_, frame_, window_, gc_, 0, 0, ClientWidth, ClientHeight, 0, 0);
        XFlush(display_);
    }
    // The lamps' column, copied to the window in one request.
    void light(int lamp) {
        lit_ = lamp;
        drawLamps();
        const PixelRect& top = LampRects[2];
        const PixelRect& bottom = LampRects[0];
        XCopyArea(display_, frame_, window_, gc_, top.x, top.y, unsigned(top.width),
                  unsigned(bottom.y + bottom.height - top.y), top.x, top.y);
        XFlush(display_);
    }

    void pressed(int x, int y) {
        std::unique_lock lock(mutex_);
        if (ButtonRect.contains(x, y)) {
            running_ = !running_;
            if (running_) {
                light(lit_);
                start_ = Clock::now();
                changed_.notify_one();
            } else {
                lock.unlock();
                // Ends the cycle's sleep now rather than at its next change.
                pthread_kill(cyclerThread_, SIGUSR1);
            }
            return;
        }
        if (running_)
            return;
        for (int lamp = 0; lamp < 3; ++lamp)
            if (LampRects[std::size_t(lamp)].contains(x, y))
                light(lamp);
    }

    // Each change is due at the start plus the durations before it, slept
    // to by an absolute clock_nanosleep.
    void cycle() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return running_; });
            auto due = start_;
            while (running_) {
                due += std::chrono::milliseconds(durations_[std::size_t(lit_)]);
                lock.unlock();
                const timespec when = toTimespec(due.time_since_epoch());
                const int woke = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr);
                lock.lock();
                if (woke == 0 && running_)
                    light((lit_ + 1) % 3);
            }
        }
    }

    Display* display_;
    std::array<int, 3> durations_;
    Window window_;
    Pixmap frame_;
    GC gc_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool running_ = false;
    int lit_ = 0;
    Clock::time_point start_;
    pthread_t cyclerThread_{};
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: bare_x_window GREEN_MS YELLOW_MS RED_MS [LEFT]\n");
        return 2;
    }
    // The same on-time wake-ups as the program asks for.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // A no-op handler: SIGUSR1 only ends the cycle's sleep.
    struct sigaction wake {};
    wake.sa_handler = [](int) {};
    sigaction(SIGUSR1, &wake, nullptr);
    XInitThreads();
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "bare_x_window: no X display\n");
        return 1;
    }
    BareWindow window(display.get(), {std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])},
                      argc > 4 ? std::atoi(argv[4]) : ClientWidth + 40);
    window.run();
}
