// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "page_markup.h"

#include "core/access_key.h"
#include "core/lamp_group.h"
#include "core/layout.h"

#include <cstdio>

namespace ostavrin::web {

using window::ControlKind;
using window::ControlRow;
using window::LayoutTable;

// Goes byte by byte: the bytes of a multi-byte UTF-8 character are all 0x80 or above, match no
// case and pass through unchanged. Both kinds of quote are replaced, so the result also fits
// inside a quoted attribute.
std::string escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string jsonString(std::string_view text) {
    std::string json;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            json += escape;
        } else {
            json += c;
        }
    }
    return json;
}

std::string cssColour(unsigned colour) {
    // Room for '#', six hex digits and the terminating null.
    char css[8];
    // Red lies in the lowest byte: 0x000000FF becomes "#ff0000", and 0x00FF0000 becomes "#0000ff".
    std::snprintf(css, sizeof css, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return css;
}

std::string captionHtml(std::string_view marked) {
    std::string html;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // A '&' at the very end has nothing to mark and is shown as itself. So "&Go" underlines
        // the G, "R&&D" shows one '&', and "Go&" keeps its last character.
        if (marked[i] != '&' || i + 1 == marked.size()) {
            html += escaped(marked.substr(i, 1));
            continue;
        }
        // Steps over the mark; the test above has made sure that a character follows. One byte
        // goes inside the underline, so the marked character has to be a single byte in UTF-8.
        ++i;
        if (marked[i] == '&')
            html += "&amp;";
        else
            html += "<u>" + escaped(marked.substr(i, 1)) + "</u>";
    }
    return html;
}

namespace {

std::string place(window::PixelRect box) {
    return "left:" + std::to_string(box.left) + "px;top:" + std::to_string(box.top) +
           "px;width:" + std::to_string(box.width) + "px;height:" + std::to_string(box.height) +
           "px";
}

// Starts with a space, so that attributes can be strung together straight after a tag's name.
std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

// The layout's TabIndex as the page's: positive, in the same order.
std::string tabIndex(const ControlRow& row) {
    // One is added because HTML puts tabindex 0 after all positive ones: TabIndex 0 becomes 1 and
    // stays first. A disabled control, or one with a negative TabIndex, gets no attribute.
    return row.tabIndex < 0 || !row.enabled
               ? std::string()
               : attribute("tabindex", std::to_string(row.tabIndex + 1));
}

// Finds the lamp that a text box times, by their common phase. The housing has no phase, so it
// never matches; with no match the name is empty.
std::string lampName(std::size_t phase) {
    for (const ControlRow& row : LayoutTable)
        if (row.kind == ControlKind::PictureBox && row.phase == phase)
            return std::string(row.name);
    return {};
}

// A box's place as a finger finds it: its whole width, and high enough for
// a finger (FingerHeight). A press there is a press on the box (the area is
// a label of it); a screen reader passes over it. (The button's is drawn by
// the page's style: a label would take its name.)
std::string hitArea(const ControlRow& row) {
    return "<label class=\"hit\" aria-hidden=\"true\"" + attribute("for", row.name) +
           attribute("style", place(hitAreaPlace(row, window::Direction::LeftToRight))) +
           "></label>";
}

// `inner`: the housing's lamps.
std::string control(const ControlRow& row, std::string_view inner = {}) {
    const std::string where = place(elementPlace(row, window::Direction::LeftToRight));
    const std::string common =
        attribute("id", row.name) + tabIndex(row) + attribute("style", where);
    const std::string name = window::accessibleName(row);
    switch (row.kind) {
    case ControlKind::CommandButton:
        return "<button type=\"button\"" + common +
               attribute("aria-keyshortcuts", window::accessKeyName(row)) + ">" +
               captionHtml(window::withAccessKey(row.text)) + "</button>";
    case ControlKind::TextBox:
        // A keyboard of digits, though any text may be typed (and reported).
        return hitArea(row) +
               "<input type=\"text\" inputmode=\"numeric\" spellcheck=\"false\" "
               "autocomplete=\"off\"" +
               common + attribute("value", row.text) + attribute("aria-label", name) +
               attribute("title", window::toolTip(row)) +
               attribute("aria-keyshortcuts", window::accessKeyName(row)) +
               attribute("aria-controls", lampName(*row.phase)) + ">";
    case ControlKind::PictureBox: {
        const std::string colour = ";background-color:" + cssColour(row.backColor);
        const std::string style = attribute("style", where + colour);
        const std::string head = attribute("id", row.name) + tabIndex(row) + style;
        if (!row.phase)
            return "<div role=\"radiogroup\"" + head + attribute("aria-label", name) + ">" +
                   std::string(inner) + "</div>";
        const bool lit = row.backColor != signal::LampOff;
        return "<div role=\"radio\"" + head + attribute("aria-checked", lit ? "true" : "false") +
               attribute("aria-label", name) + "></div>";
    }
    case ControlKind::Timer:
        break;
    }
    return {};
}

} // namespace

window::PixelRect elementPlace(const ControlRow& row, window::Direction direction) {
    window::PixelRect place = window::controlPlace(row, 96, direction);
    if (row.kind == ControlKind::PictureBox && row.phase) {
        const window::PixelRect housing =
            window::controlPlace(LayoutTable[window::HousingRow], 96, direction);
        place.left -= housing.left;
        place.top -= housing.top;
    }
    return place;
}

window::PixelRect hitAreaPlace(const ControlRow& row, window::Direction direction) {
    window::PixelRect area = elementPlace(row, direction);
    area.top -= (FingerHeight - area.height) / 2;
    area.height = FingerHeight;
    return area;
}

std::string formMarkup() {
    const window::PixelRect form{0, 0, window::clientWidth(96),
                                 window::toPixels(window::Form1Window.clientHeight)};
    const ControlRow* housing = &LayoutTable[window::HousingRow];
    // A screen reader gets each lamp's place in the group from this order.
    std::string inLamps;
    for (const std::size_t lamp : window::LampsFromTop)
        inLamps += control(LayoutTable[lamp]);

    std::string html = "<div id=\"Form1\"" + attribute("style", place(form)) + ">";
    // Bottom of the stacking order first: later elements lie on top.
    for (std::size_t i = LayoutTable.size(); i-- > 0;) {
        const ControlRow& row = LayoutTable[i];
        if (row.kind == ControlKind::Timer || (row.kind == ControlKind::PictureBox && row.phase))
            continue;
        html += control(row, &row == housing ? inLamps : std::string());
    }
    // Each announcement is read as it is added, on its own. The status area
    // lies beside the window's controls, so that while the report holds
    // them it is not hidden, to be read again when the report closes.
    html += "</div><div id=\"Status\" role=\"status\" aria-live=\"polite\" "
            "aria-atomic=\"false\"></div>";
    return html;
}

} // namespace ostavrin::web
