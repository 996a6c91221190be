// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "x11_drawing.h"
#include "qt/core_names.h"

#ifdef OSTAVRIN_X11
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace ostavrin::qt::x11 {

#ifdef OSTAVRIN_X11
namespace {

// Looked up once for each application object: the lookup costs more than
// a lamp's change.
const QNativeInterface::QX11Application* application() {
    static const QGuiApplication* askedOf = nullptr;
    static const QNativeInterface::QX11Application* x11 = nullptr;
    if (qGuiApp != askedOf) {
        askedOf = qGuiApp;
        x11 = askedOf != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")
                  ? askedOf->nativeInterface<QNativeInterface::QX11Application>()
                  : nullptr;
    }
    return x11;
}

xcb_connection_t* connection() {
    const auto* x11 = application();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The input extension's library, loaded only on an X server: elsewhere (on
// Wayland, off the screen) the program does not carry it.
decltype(&XISelectEvents) selectInputEvents() {
    static const auto select = [] {
        void* library = dlopen("libXi.so.6", RTLD_LAZY | RTLD_LOCAL);
        return library != nullptr
                   ? reinterpret_cast<decltype(&XISelectEvents)>(dlsym(library, "XISelectEvents"))
                   : nullptr;
    }();
    return select;
}

} // namespace

bool available() {
    return connection() != nullptr;
}

bool rgbPixels(WId window) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(window)), nullptr);
    if (attributes == nullptr)
        return false;
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem;
         xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
                 xcb_visualtype_next(&type))
                if (type.data->visual_id == visual)
                    return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           type.data->red_mask == 0xFF0000 && type.data->green_mask == 0xFF00 &&
                           type.data->blue_mask == 0xFF;
    return false;
}

void fill(WId window, QRgb colour) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return;
    const std::uint32_t pixel = colour & 0xFFFFFFU;
    xcb_change_window_attributes(c, static_cast<xcb_window_t>(window), XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(c, 0, static_cast<xcb_window_t>(window), 0, 0, 0, 0);
}

void passPointerToParent(WId window) {
    const auto* x11 = application();
    if (x11 == nullptr)
        return;
    // With no pointer events chosen for the window, neither the input
    // extension's nor the core protocol's, the X server hands them to the
    // nearest ancestor that chose them: the toolkit's top-level window,
    // which finds the widget under the pointer itself.
    XIEventMask none[] = {{XIAllDevices, 0, nullptr}, {XIAllMasterDevices, 0, nullptr}};
    if (const auto select = selectInputEvents())
        select(x11->display(), static_cast<Window>(window), none, 2);
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (attributes == nullptr)
        return;
    constexpr std::uint32_t pointer = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                      XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW |
                                      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_BUTTON_MOTION;
    const std::uint32_t mask = attributes->your_event_mask & ~pointer;
    std::free(attributes);
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
}

void flush() {
    if (xcb_connection_t* c = connection())
        xcb_flush(c);
}
#else
bool available() {
    return false;
}
bool rgbPixels(WId) {
    return false;
}
void fill(WId, QRgb) {}
void passPointerToParent(WId) {}
void flush() {}
#endif

} // namespace ostavrin::qt::x11
