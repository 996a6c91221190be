// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Asks an X11 window to close the way a window manager does when the user
// clicks the close button: a WM_DELETE_WINDOW message. Xvfb has no window
// manager to do it.

#include "wm_delete.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wm_close WINDOW-ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wm_close: cannot open the display\n");
        return 1;
    }
    const bool sent = askToClose(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
