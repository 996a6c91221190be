// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "page_language.h"

#include "core/access_key.h"
#include "core/language.h"
#include "core/layout.h"
#include "page.h"
#include "page_markup.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace ostavrin::web {

// Picks a language from the browser's list and gives the page its tag, direction, title and
// manifest, then separately labels the controls. translateControls takes no language; it writes
// whatever the window's text functions return at the time of the call.
void followBrowserLanguage() {
    const std::unique_ptr<char, decltype(&std::free)> said(page_languages(), &std::free);
    std::vector<std::string> languages;
    const std::string_view list = said ? said.get() : "";
    // The `<=` lets the last entry through without a newline: "de\nen" gives "de" at 0 and "en" at
    // 3, then 6 passes the size 5. An empty or null list still yields one empty entry.
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find('\n', at), list.size());
        languages.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    const texts::Language chosen = texts::chooseLanguage(languages);
    page_set_language(std::string(chosen.tag).c_str(), chosen.rightToLeft ? "rtl" : "ltr",
                      std::string(window::Form1Window.caption).c_str(),
                      manifestFile(chosen.tag).c_str());
}

// Both English tags share the unsuffixed file; "de" would give "manifest-de.webmanifest".
std::string manifestFile(std::string_view tag) {
    if (tag == "en" || tag == "en-XA")
        return "manifest.webmanifest";
    return "manifest-" + std::string(tag) + ".webmanifest";
}

void translateControls() {
    using window::ControlKind;
    for (std::size_t i = 0; i < window::LayoutTable.size(); ++i) {
        const window::ControlRow& row = window::LayoutTable[i];
        // The table index doubles as the page's row number, so the elements must be bound in table
        // order.
        const int at = static_cast<int>(i);
        switch (row.kind) {
        case ControlKind::CommandButton:
            page_set_html(at, captionHtml(window::withAccessKey(row.text)).c_str());
            break;
        case ControlKind::TextBox:
            page_set_attribute(at, "title", window::toolTip(row).c_str());
            page_set_attribute(at, "aria-label", window::accessibleName(row).c_str());
            break;
        case ControlKind::PictureBox:
            page_set_attribute(at, "aria-label", window::accessibleName(row).c_str());
            break;
        // A timer has no text to set.
        case ControlKind::Timer:
            break;
        }
    }
}

} // namespace ostavrin::web
