// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "page_controls.h"

#include "page.h"
#include "page_markup.h"

#include <cstdlib>
#include <memory>

namespace ostavrin::web {

// colour_ starts as the colour given to the constructor, so the element must already show that
// colour: a first call with the same one sends nothing to the page.
void PagePictureBox::setBackColor(runtime::Colour colour) {
    // One change of the element for each change of its colour.
    if (colour == colour_)
        return;
    colour_ = colour;
    page_set_back_color(row_, cssColour(colour).c_str());
}

void PagePictureBox::setEnabled(bool enabled) {
    page_set_enabled(row_, enabled);
}

void PagePictureBox::setFocus() {
    page_focus(row_);
}

std::string PageTextBox::text() const {
    // page_text() hands over a malloc'ed buffer, so it is released with free, after the return
    // value has been copied from it.
    const std::unique_ptr<char, decltype(&std::free)> text(page_text(row_), &std::free);
    return text.get();
}

void PageTextBox::setEnabled(bool enabled) {
    page_set_enabled(row_, enabled);
}

bool PageTextBox::enabled() const {
    return page_enabled(row_) != 0;
}

void PageCommandButton::setCaption(std::string_view caption) {
    page_set_html(row_, captionHtml(caption).c_str());
}

} // namespace ostavrin::web
