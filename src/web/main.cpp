// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The program in the page: the window over the page's elements, and the
// page's events passed to it.
#include "page_language.h"
#include "stoplight_page.h"

#include "core/direction.h"
#include "core/language.h"

#include <emscripten/emscripten.h>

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
EMSCRIPTEN_KEEPALIVE int ostavrin_key(int row, int key, int arrow, int modifiers,
                                      int modifierOnly) noexcept {
    return page->key(row, key, arrow, modifiers, modifierOnly != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void ostavrin_pointer() noexcept {
    page->pointerPressed();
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
EMSCRIPTEN_KEEPALIVE void ostavrin_resized() noexcept {
    page->resized();
}
}

int main() {
    ostavrin::web::followBrowserLanguage();
    // The window lies as the language it speaks is written.
    page = std::make_unique<ostavrin::web::StoplightPage>(
        ostavrin::window::directionOf(ostavrin::texts::language()));
    page->open();
    return 0;
}
