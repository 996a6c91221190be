// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// What the program asks of the page (page.js). An element is named by its
// row of the layout table; texts are UTF-8; times are the page's clock,
// performance.now(), in milliseconds.
extern "C" {
void page_bind(int row, const char* id);
// Passes the page's events on to the program's ostavrin_* functions.
void page_listen(const char* form);
void page_set_button(int row);
void page_set_back_color(int row, const char* css);
void page_set_enabled(int row, int enabled);
int page_enabled(int row);
void page_focus(int row);
// Gives a text box the focus with its whole text selected.
void page_select(int row);
void page_set_html(int row, const char* html);
void page_set_attribute(int row, const char* name, const char* value);
// Adds the class `name` to the element, or takes it away.
void page_set_class(int row, const char* name, int set);
// A text box's text, allocated with malloc.
char* page_text(int row);
// Adds a line to a live region, keeping its last `kept` lines.
void page_announce(int row, const char* text, int kept);
// The user's languages, most preferred first, one a line (malloc'd).
char* page_languages();
// The page's lang, dir ("ltr", "rtl") and title, and its manifest's file.
void page_set_language(const char* tag, const char* dir, const char* title, const char* manifest);
double page_now();
// Runs the program's task `task` (ostavrin_run) after the event being
// handled, or once `milliseconds` have passed.
void page_post(int task);
void page_post_after(int task, double milliseconds);
// Rings the alarm (ostavrin_ring) at `due`, never before; nothing if `due`
// is negative.
void page_alarm(double due);
// Opens the report, holding the window's controls (`form`) while it is
// open; its width and height in CSS pixels go to `size`.
void page_open_report(int form, const char* title, const char* text, const char* ok, double* size);
void page_place_report(double left, double top);
// The open report's width and height in CSS pixels, as it lies at the
// viewport's top left (its text wrapped to fit from there).
void page_report_size(double* size);
// Tells the program of each change of the viewport's size (ostavrin_resized).
void page_follow_viewport();
// The element's left, top, width and height in the viewport, then the
// viewport's width and height, in CSS pixels.
void page_place(int row, double* place);
// Places the element at `left` and `top` in the one that holds it, `width`
// by `height` CSS pixels.
void page_set_place(int row, int left, int top, int width, int height);
// The same for the finger area of the box of `row`.
void page_set_hit_place(int row, int left, int top, int width, int height);
}

extern "C" {
// The element's font size in CSS pixels, as the page's style gives it or
// as set; the room inside it for a line of text: width and height.
double page_font_size(int row);
void page_set_font_size(int row, double pixels);
void page_text_room(int row, double* room);
// How far `text` advances in the element's font at `pixels`, and how far
// the font reaches above the baseline.
void page_measure(int row, const char* text, double pixels, double* extent);
}
