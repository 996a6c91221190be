// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The program in the page: the window over the page's elements, and the
// page's events passed to it.
#include "page_language.h"
#include "stoplight_page.h"

#include "core/direction.h"
#include "core/language.h"
#include "core/single_line.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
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
// A box's text just after a paste that ended at byte `end`, as the box
// keeps it (keptOnOneLine); `text` is freed here, the answer allocated with
// malloc, its cursor in bytes written to `cursor`.
EMSCRIPTEN_KEEPALIVE char* ostavrin_one_line(char* text, int end, unsigned* cursor) noexcept {
    const ostavrin::window::EditedLine kept =
        ostavrin::window::keptOnOneLine(text, std::size_t(end));
    std::free(text);
    *cursor = unsigned(kept.cursor);
    char* copy = static_cast<char*>(std::malloc(kept.text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, kept.text.c_str(), kept.text.size() + 1);
    return copy;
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
