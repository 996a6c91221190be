// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The on-screen benchmark's limit on Wayland: a bare xdg-shell surface
// (plain libwayland-client, shared-memory buffers) with the program's lamps at
// the same places, cycling them on absolute kernel sleeps. A press on the
// button's place starts or stops the cycle; a press on a lamp lights it. Each
// change is drawn into a buffer the compositor does not hold and reaches it
// in one commit (attach, damage, commit), so no frame shows two lamps or none.
// It asks for no frame callbacks but the first: the compositor shows the
// latest commit.
//
// usage: bare_wayland_window GREEN_MS YELLOW_MS RED_MS
//   prints "shown" once the compositor has drawn the window

#include "bare_signal.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace ostavrin::bench;

template <typename T, void (*Destroy)(T*)> struct Deleter {
    void operator()(T* p) const { Destroy(p); }
};
template <typename T, void (*Destroy)(T*)> using Owned = std::unique_ptr<T, Deleter<T, Destroy>>;

constexpr int Stride = ClientWidth * 4;
constexpr std::size_t FrameBytes = std::size_t(Stride) * ClientHeight;

// One shared-memory buffer the size of the surface, and whether the
// compositor still holds it (under `guard`: the release comes in the
// dispatching thread).
class Buffer {
  public:
    Buffer(wl_shm* shm, std::mutex& guard) : guard_(guard) {
        const int fd = memfd_create("bare-wayland-window", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, off_t(FrameBytes)) != 0)
            throw std::runtime_error("no shared memory");
        void* map = mmap(nullptr, FrameBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map == MAP_FAILED) {
            close(fd);
            throw std::runtime_error("no shared memory");
        }
        pixels_ = static_cast<std::uint32_t*>(map);
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int(FrameBytes));
        buffer_ = wl_shm_pool_create_buffer(pool, 0, ClientWidth, ClientHeight, Stride,
                                            WL_SHM_FORMAT_XRGB8888);
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_buffer_add_listener(buffer_, &listener, this);
    }
    ~Buffer() {
        wl_buffer_destroy(buffer_);
        munmap(pixels_, FrameBytes);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    wl_buffer* get() const { return buffer_; }
    std::uint32_t* pixels() const { return pixels_; }
    bool busy = false;
    bool drawn = false; // holds the whole picture, not only its lamps

  private:
    static void released(void* data, wl_buffer*) {
        auto* self = static_cast<Buffer*>(data);
        const std::lock_guard lock(self->guard_);
        self->busy = false;
    }
    static constexpr wl_buffer_listener listener{released};

    std::mutex& guard_;
    wl_buffer* buffer_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
};

class BareSurface {
  public:
    BareSurface(wl_display* display, std::array<int, 3> durations)
        : display_(display), signal_(durations, [this](int) { showLamps(); }),
          frame_(FrameBytes / 4) {
        Owned<wl_registry, wl_registry_destroy> registry(wl_display_get_registry(display_));
        wl_registry_add_listener(registry.get(), &registryListener, this);
        wl_display_roundtrip(display_);
        if (!compositor_ || !shm_ || !shell_ || !seat_)
            throw std::runtime_error("the compositor lacks wl_compositor, wl_shm, xdg_wm_base "
                                     "or wl_seat");
        xdg_wm_base_add_listener(shell_.get(), &shellListener, this);
        wl_seat_add_listener(seat_.get(), &seatListener, this);
        surface_.reset(wl_compositor_create_surface(compositor_.get()));
        xdgSurface_.reset(xdg_wm_base_get_xdg_surface(shell_.get(), surface_.get()));
        xdg_surface_add_listener(xdgSurface_.get(), &xdgSurfaceListener, this);
        toplevel_.reset(xdg_surface_get_toplevel(xdgSurface_.get()));
        xdg_toplevel_add_listener(toplevel_.get(), &toplevelListener, this);
        xdg_toplevel_set_title(toplevel_.get(), "Bare Wayland window");
        xdg_toplevel_set_app_id(toplevel_.get(), "bare-wayland-window");
        xdg_toplevel_set_min_size(toplevel_.get(), ClientWidth, ClientHeight);
        xdg_toplevel_set_max_size(toplevel_.get(), ClientWidth, ClientHeight);
        drawAll();
        // The first configure event comes after this commit with no buffer.
        wl_surface_commit(surface_.get());
        wl_display_flush(display_);
    }
    BareSurface(const BareSurface&) = delete;
    BareSurface& operator=(const BareSurface&) = delete;

    // Runs until the connection ends or the compositor closes the window.
    void run() {
        signal_.start();
        while (!closed_ && wl_display_dispatch(display_) != -1) {
        }
        // The cycle's thread sleeps on: the process ends under it.
        std::_Exit(0);
    }

  private:
    void fill(const PixelRect& r, std::uint32_t rgb) {
        for (int y = r.y; y < r.y + r.height; ++y)
            std::fill_n(frame_.begin() + y * ClientWidth + r.x, r.width, rgb);
    }
    auto filler() {
        return [this](const PixelRect& r, unsigned long rgb) { fill(r, rgb); };
    }
    void drawAll() { drawPicture(filler(), signal_.lit()); }
    void drawLamps() { ostavrin::bench::drawLamps(filler(), signal_.lit()); }

    // A buffer the compositor does not hold, made if there is none (with
    // the lock held).
    Buffer& freeBuffer() {
        for (Buffer& b : buffers_)
            if (!b.busy)
                return b;
        return buffers_.emplace_back(shm_.get(), signal_.mutex());
    }
    // Copies `r` of the picture into a free buffer and commits it with
    // that damage, in one commit.
    void show(const PixelRect& r) {
        Buffer& buffer = freeBuffer();
        const PixelRect copy = buffer.drawn ? r : PixelRect{0, 0, ClientWidth, ClientHeight};
        for (int y = copy.y; y < copy.y + copy.height; ++y)
            std::memcpy(buffer.pixels() + y * ClientWidth + copy.x,
                        frame_.data() + y * ClientWidth + copy.x, std::size_t(copy.width) * 4);
        buffer.drawn = true;
        buffer.busy = true;
        wl_surface_attach(surface_.get(), buffer.get(), 0, 0);
        wl_surface_damage_buffer(surface_.get(), r.x, r.y, r.width, r.height);
        wl_surface_commit(surface_.get());
        wl_display_flush(display_);
    }
    // The lamps' column, in one commit.
    void showLamps() {
        drawLamps();
        const PixelRect& top = LampRects[2];
        const PixelRect& bottom = LampRects[0];
        show({top.x, top.y, top.width, bottom.y + bottom.height - top.y});
    }

    // The compositor's events, in the dispatching thread.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto* self = static_cast<BareSurface*>(data);
        const std::string_view is = interface;
        if (is == wl_compositor_interface.name && version >= 4)
            self->compositor_.reset(static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, 4)));
        else if (is == wl_shm_interface.name)
            self->shm_.reset(
                static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1)));
        else if (is == xdg_wm_base_interface.name)
            self->shell_.reset(static_cast<xdg_wm_base*>(
                wl_registry_bind(registry, name, &xdg_wm_base_interface, 1)));
        else if (is == wl_seat_interface.name && !self->seat_)
            self->seat_.reset(static_cast<wl_seat*>(
                wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5U))));
    }
    static void globalRemoved(void*, wl_registry*, std::uint32_t) {}
    static constexpr wl_registry_listener registryListener{global, globalRemoved};

    static void ping(void*, xdg_wm_base* shell, std::uint32_t serial) {
        xdg_wm_base_pong(shell, serial);
    }
    static constexpr xdg_wm_base_listener shellListener{ping};

    // The first configure shows the whole picture; later ones change nothing.
    static void configure(void* data, xdg_surface* surface, std::uint32_t serial) {
        auto* self = static_cast<BareSurface*>(data);
        xdg_surface_ack_configure(surface, serial);
        const std::lock_guard lock(self->signal_.mutex());
        if (!self->configured_) {
            self->configured_ = true;
            wl_callback_add_listener(wl_surface_frame(self->surface_.get()), &shownListener, self);
            self->show({0, 0, ClientWidth, ClientHeight});
        }
    }
    static constexpr xdg_surface_listener xdgSurfaceListener{configure};

    // The compositor has drawn the first frame.
    static void shown(void*, wl_callback* callback, std::uint32_t) {
        wl_callback_destroy(callback);
        std::puts("shown");
        std::fflush(stdout);
    }
    static constexpr wl_callback_listener shownListener{shown};

    static void toplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
    static void toplevelClose(void* data, xdg_toplevel*) {
        static_cast<BareSurface*>(data)->closed_ = true;
    }
    static void bounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
    static void capabilitiesOfShell(void*, xdg_toplevel*, wl_array*) {}
    static constexpr xdg_toplevel_listener toplevelListener{toplevelConfigure, toplevelClose,
                                                            bounds, capabilitiesOfShell};

    static void capabilities(void* data, wl_seat* seat, std::uint32_t caps) {
        auto* self = static_cast<BareSurface*>(data);
        if ((caps & WL_SEAT_CAPABILITY_POINTER) != 0 && !self->pointer_) {
            self->pointer_.reset(wl_seat_get_pointer(seat));
            wl_pointer_add_listener(self->pointer_.get(), &pointerListener, self);
        }
    }
    static void seatName(void*, wl_seat*, const char*) {}
    static constexpr wl_seat_listener seatListener{capabilities, seatName};

    // No cursor over the surface: nothing is drawn over the lamps.
    static void enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface*,
                      wl_fixed_t x, wl_fixed_t y) {
        wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
        motion(data, pointer, 0, x, y);
    }
    static void leave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
    static void motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
        auto* self = static_cast<BareSurface*>(data);
        self->pointerX_ = wl_fixed_to_int(x);
        self->pointerY_ = wl_fixed_to_int(y);
    }
    static void button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button,
                       std::uint32_t state) {
        auto* self = static_cast<BareSurface*>(data);
        if (button == BTN_LEFT && state == WL_POINTER_BUTTON_STATE_PRESSED)
            self->signal_.press(self->pointerX_, self->pointerY_);
    }
    static void axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
    static void frame(void*, wl_pointer*) {}
    static void axisSource(void*, wl_pointer*, std::uint32_t) {}
    static void axisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
    static void axisSteps(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
    static constexpr wl_pointer_listener pointerListener{
        enter, leave, motion, button, axis, frame, axisSource, axisStop, axisSteps, axisSteps};

    wl_display* display_;
    BareSignal signal_; // its lock before the buffers, which use it
    Owned<wl_compositor, wl_compositor_destroy> compositor_;
    Owned<wl_shm, wl_shm_destroy> shm_;
    Owned<xdg_wm_base, xdg_wm_base_destroy> shell_;
    Owned<wl_seat, wl_seat_destroy> seat_;
    Owned<wl_pointer, wl_pointer_destroy> pointer_;
    Owned<wl_surface, wl_surface_destroy> surface_;
    Owned<xdg_surface, xdg_surface_destroy> xdgSurface_;
    Owned<xdg_toplevel, xdg_toplevel_destroy> toplevel_;
    std::list<Buffer> buffers_;        // stays put as it grows
    std::vector<std::uint32_t> frame_; // the whole picture, as 0xRRGGBB
    bool configured_ = false;
    bool closed_ = false;
    int pointerX_ = -1, pointerY_ = -1;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_wayland_window GREEN_MS YELLOW_MS RED_MS\n");
        return 2;
    }
    prepareBareProcess();
    const Owned<wl_display, wl_display_disconnect> display(wl_display_connect(nullptr));
    if (!display) {
        std::fprintf(stderr, "bare_wayland_window: no Wayland display\n");
        return 1;
    }
    try {
        BareSurface surface(display.get(),
                            {std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])});
        surface.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bare_wayland_window: %s\n", e.what());
        return 1;
    }
}
