// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The on-screen benchmark's limit: a bare X window (plain Xlib) with the
// program's lamps at the same places, cycling them on absolute kernel sleeps.
// A press on the button's place starts or stops the cycle; a press on a lamp
// lights it. Each change is drawn off-screen and reaches the window in one
// copy, so no frame shows two lamps or none.
//
// usage: bare_x_window GREEN_MS YELLOW_MS RED_MS
//   (on the screen beside the program's window)

#include "bare_signal.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace ostavrin::bench;

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

class BareWindow {
  public:
    BareWindow(Display* display, std::array<int, 3> durations, int left)
        : display_(display), signal_(durations, [this](int) { showLamps(); }) {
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
        signal_.start();
        XEvent event;
        for (;;) {
            XNextEvent(display_, &event);
            if (event.type == Expose && event.xexpose.count == 0) {
                const std::lock_guard lock(signal_.mutex());
                show();
            } else if (event.type == ButtonPress) {
                signal_.press(event.xbutton.x, event.xbutton.y);
            }
        }
    }

  private:
    void fill(const PixelRect& r, unsigned long rgb) {
        XSetForeground(display_, gc_, rgb);
        XFillRectangle(display_, frame_, gc_, r.x, r.y, unsigned(r.width), unsigned(r.height));
    }
    auto filler() {
        return [this](const PixelRect& r, unsigned long rgb) { fill(r, rgb); };
    }
    void drawAll() { drawPicture(filler(), signal_.lit()); }
    void drawLamps() { ostavrin::bench::drawLamps(filler(), signal_.lit()); }
    void show() {
        XCopyArea(display_, frame_, window_, gc_, 0, 0, ClientWidth, ClientHeight, 0, 0);
        XFlush(display_);
    }
    // The lamps' column, copied to the window in one request.
    void showLamps() {
        drawLamps();
        const PixelRect& top = LampRects[2];
        const PixelRect& bottom = LampRects[0];
        XCopyArea(display_, frame_, window_, gc_, top.x, top.y, unsigned(top.width),
                  unsigned(bottom.y + bottom.height - top.y), top.x, top.y);
        XFlush(display_);
    }

    Display* display_;
    BareSignal signal_;
    Window window_;
    Pixmap frame_;
    GC gc_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_x_window GREEN_MS YELLOW_MS RED_MS\n");
        return 2;
    }
    prepareBareProcess();
    XInitThreads();
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "bare_x_window: no X display\n");
        return 1;
    }
    BareWindow window(display.get(), {std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])},
                      ClientWidth + 40);
    window.run();
}
