// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The program in the page: the window over the page's elements, and the
// page's events passed to it.
#include "stoplight_page.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<ostavrin::web::StoplightPage> page;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void ostavrin_focus(int row) noexcept {
    page->focused(row);
}
EMSCRIPTEN_KEEPALIVE void ostavrin_input(int row) noexcept {
    page->input(row);
}
EMSCRIPTEN_KEEPALIVE void ostavrin_press() noexcept {
    page->pressed();
}
// `key` and `code` are allocated with malloc, and freed here.
EMSCRIPTEN_KEEPALIVE int ostavrin_key(int row, char* key, char* code, int modifiers,
                                      int motion) noexcept {
    const bool taken = page->key(row, key, code, unsigned(modifiers), motion);
    std::free(key);
    std::free(code);
    return taken ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int ostavrin_pointer(int row, int onReport) noexcept {
    return page->pointerPressed(row, onReport != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void ostavrin_blur() noexcept {
    page->blurred();
}
EMSCRIPTEN_KEEPALIVE void ostavrin_run(int task) noexcept {
    page->run(task);
}
EMSCRIPTEN_KEEPALIVE void ostavrin_ring() noexcept {
    page->ring();
}
EMSCRIPTEN_KEEPALIVE void ostavrin_dismissed() noexcept {
    page->dismissed();
}
}

int main() {
    page = std::make_unique<ostavrin::web::StoplightPage>();
    page->open();
    return 0;
}
