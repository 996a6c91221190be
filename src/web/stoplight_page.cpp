// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_page.h"

#include "core/access_key.h"
#include "core/layout.h"
#include "core/report_place.h"
#include "core/texts.h"
#include "page.h"
#include "page_fonts.h"
#include "page_language.h"
#include "page_markup.h"

#include <cmath>
#include <string>

namespace ostavrin::web {

using window::ControlKind;
using window::ControlRow;
using window::LayoutTable;

namespace {

// The page's elements that are no control of the layout table.
constexpr int StatusElement = int(LayoutTable.size());
// Controls go by their row in the layout table, so these two take the numbers after the last row:
// with 9 rows, Status would be 9 and Form1 10.
constexpr int FormElement = StatusElement + 1;

// Compared for equality with the whole set of modifiers, so Alt with Shift (1 + 4 = 5) is no
// access key.
constexpr int AltKey = 1;

} // namespace

// The timer's callback reaches through session_, which is made last, so the timer must not ring
// before the constructor is done.
StoplightPage::StoplightPage(window::Direction direction)
    : direction_(direction),
      timer1_(std::string(LayoutTable[0].name), [this] { session_->tick(); }) {
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        const ControlRow& row = LayoutTable[i];
        const int at = int(i);
        if (row.kind == ControlKind::Timer)
            continue;
        page_bind(at, std::string(row.name).c_str());
        switch (row.kind) {
        case ControlKind::PictureBox:
            // A picture box without a phase is the housing: it is bound to its element, but gets
            // no control object.
            if (row.phase) {
                lamps_.at(*row.phase) = std::make_unique<PagePictureBox>(at, row.backColor);
                lampRows_.at(*row.phase) = at;
            }
            break;
        case ControlKind::TextBox:
            boxes_.at(*row.phase) = std::make_unique<PageTextBox>(at);
            boxRows_.at(*row.phase) = at;
            break;
        case ControlKind::CommandButton:
            command1_ = std::make_unique<PageCommandButton>(at);
            commandRow_ = at;
            page_set_button(at);
            break;
        case ControlKind::Timer:
            break;
        }
    }
    page_bind(StatusElement, "Status");
    page_bind(FormElement, "Form1");
    if (direction_ == window::Direction::RightToLeft)
        mirror();
    // The session gets bare pointers; this object keeps the ownership. session_ is declared after
    // the controls and the timer, so it is destroyed before them.
    session_ = std::make_unique<window::Session>(
        *this, signal::Form1Controls{{lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
                                     {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
                                     command1_.get(),
                                     &timer1_});
}

// Puts new places over those formMarkup wrote. The elements are addressed by their numbers, so the
// constructor binds them first.
void StoplightPage::mirror() {
    // The page lies right to left already (followBrowserLanguage), and so
    // do its own parts, such as the report's text; the elements go where the
    // core's mirrored places put them, which the page's direction does not
    // move again: they are placed by their left edges.
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        const ControlRow& row = LayoutTable[i];
        if (row.kind == ControlKind::Timer)
            continue;
        const window::PixelRect place = elementPlace(row, direction_);
        page_set_place(int(i), place.left, place.top, place.width, place.height);
        if (row.kind == ControlKind::TextBox) {
            // The finger area is an element of its own, beside the box and not inside it, so it
            // has to be moved as well.
            const window::PixelRect hit = hitAreaPlace(row, direction_);
            page_set_hit_place(int(i), hit.left, hit.top, hit.width, hit.height);
        }
        // A control's text may run another way than the window lies, so each element gets its own
        // dir.
        const bool rightToLeft =
            window::textDirection(row, direction_) == window::Direction::RightToLeft;
        page_set_attribute(int(i), "dir", rightToLeft ? "rtl" : "ltr");
    }
}

// The order matters: the captions are translated before they are fitted, as the fit depends on the
// text shown, and the page's events are listened to before the first focus is set.
void StoplightPage::open() {
    translateControls();
    fitCaptions(commandRow_);
    for (std::size_t box = 0; box < boxes_.size(); ++box)
        fitDurationText(boxRows_[box], boxes_[box]->text());
    page_listen("Form1");
    page_follow_viewport();
    page_focus(int(window::InitialFocus));
}

StoplightPage::~StoplightPage() = default;

// A negative row is no control. Cast to std::size_t, -1 would become the largest index there is.
void StoplightPage::focused(int row) {
    if (row >= 0)
        session_->gotFocus(std::size_t(row));
}

// The page reports a row of the layout table, while the session counts boxes from 0; boxRows_ is
// searched to turn one into the other. A row that is no box changes nothing.
void StoplightPage::input(int row) {
    for (std::size_t box = 0; box < boxRows_.size(); ++box)
        if (boxRows_[box] == row) {
            boxes_[box]->changed();
            fitDurationText(row, boxes_[box]->text());
            session_->boxEdited(signal::BoxIndex{box});
        }
}

void StoplightPage::pressed() {
    session_->press();
}

// The focus cue is brought up to date for each key, even one the window then leaves alone. While
// the report is open, all keys are left to it.
bool StoplightPage::key(int row, int key, int arrow, int modifiers, bool modifierOnly) {
    cue_.keyPressed(modifierOnly);
    showCue();
    if (session_->reportOpen())
        return false;
    // Alt and an access key, straight from anywhere: the button is pressed,
    // a box gets the focus with its text selected.
    if (modifiers == AltKey && key == window::PressKey) {
        page_focus(commandRow_);
        session_->press();
        return true;
    }
    // The key counts as the window's even when the box is disabled and focusAndSelect does
    // nothing.
    if (const auto box = window::boxReachedBy(char32_t(key)); modifiers == AltKey && box) {
        focusAndSelect(*box);
        return true;
    }
    // Arrows move the focus only from lamp to lamp and only without modifiers. A negative `arrow`
    // means another key, a negative `row` that no control has the focus.
    if (modifiers != 0 || arrow < 0 || row < 0 || !window::isLamp(std::size_t(row)))
        return false;
    // In the order of the page's arrow numbers: 3 is Right. The remainder below keeps the index
    // inside the array.
    constexpr window::Arrow arrows[] = {window::Arrow::Up, window::Arrow::Down, window::Arrow::Left,
                                        window::Arrow::Right};
    // Whether a lamp is enabled is asked of the page at the moment of the key press, not
    // remembered here.
    const auto next =
        window::arrowTarget(std::size_t(row), arrows[arrow % 4],
                            [](std::size_t lamp) { return page_enabled(int(lamp)) != 0; });
    if (next)
        page_focus(int(*next));
    // Taken even if there is no lamp to go to.
    return true;
}

void StoplightPage::pointerPressed() {
    cue_.pointerPressed();
    showCue();
}

void StoplightPage::showCue() {
    page_set_class(FormElement, "cue", cue_.shown());
}

// The page can hold only a number, so the task stays here under an id until the page hands that id
// back to run(). Ids count up from 0 and are not used again after a task has run.
int StoplightPage::keep(Task task) {
    const int id = nextTask_++;
    tasks_.emplace(id, std::move(task));
    return id;
}

void StoplightPage::run(int task) {
    const auto found = tasks_.find(task);
    if (found == tasks_.end())
        return;
    // Taken out of the map before it runs: the task may post others, which changes the map, and
    // the same id coming twice runs it once.
    const Task work = std::move(found->second);
    tasks_.erase(found);
    work();
}

void StoplightPage::post(Task task) {
    page_post(keep(std::move(task)));
}

void StoplightPage::postAfter(std::chrono::milliseconds delay, Task task) {
    page_post_after(keep(std::move(task)), double(delay.count()));
}

window::Frontend::Clock::time_point StoplightPage::now() const {
    return pageNow();
}

// The page opens the report first and fills in its width and height, which are needed to place it.
void StoplightPage::showReport(const window::ReportView& report, Task dismissed) {
    dismissed_ = std::move(dismissed);
    double size[2] = {};
    page_open_report(FormElement, report.title.c_str(), report.text.c_str(),
                     std::string(texts::ReportClose).c_str(), size);
    // Set before placeReport, which reads it. Even a report that names no box fills the outer
    // optional, and that is how resized() knows a report is open.
    reportBox_ = report.box;
    placeReport(size[0], size[1]);
}

void StoplightPage::resized() {
    if (!reportBox_)
        return;
    // Measured anew, as the report's size may have changed with the viewport.
    double size[2] = {};
    page_report_size(size);
    placeReport(size[0], size[1]);
}

// Requires an open report, as reportBox_ is read unchecked. form[2] is the window's shown width;
// form[4] and form[5] give the extent the report is placed within.
void StoplightPage::placeReport(double width, double height) {
    double form[6] = {};
    page_place(FormElement, form);
    const window::ScreenRect client{int(form[0]), int(form[1]), int(form[2]), int(form[3])};
    // The window as the page shows it, scaled to fit the viewport: its
    // controls and the gaps beside them at the same scale.
    const double scale = form[2] / window::toPixels(window::Form1Window.clientWidth);
    // The scale is passed on as a DPI: a window laid out 442 pixels wide and shown at 221 has
    // scale 0.5, so 48 instead of 96. Adding 0.5 rounds the report's size to the nearest pixel.
    const window::ScreenPoint place = window::reportPlace(
        client, int(std::lround(96 * scale)), client, int(width + 0.5), int(height + 0.5),
        {0, 0, int(form[4]), int(form[5])}, *reportBox_, direction_);
    page_place_report(place.x, place.y);
}

// The report counts as closed, and its callback is taken out of dismissed_, before that callback
// runs. So the callback may open another report without its own new callback being overwritten or
// lost.
void StoplightPage::dismissed() {
    reportBox_.reset();
    if (Task done = std::exchange(dismissed_, nullptr))
        done();
}

// A disabled box gets neither the focus nor a selection.
void StoplightPage::focusAndSelect(signal::BoxIndex box) {
    if (boxes_.at(box.value)->enabled())
        page_select(boxRows_.at(box.value));
}

// A string_view need not end in a zero character, so it is copied into a string before its c_str()
// goes to the page.
void StoplightPage::announce(std::string_view text) {
    page_announce(StatusElement, std::string(text).c_str(), int(KeptAnnouncements));
}

// Keeps up to date the aria-checked that formMarkup first wrote from the lamp's colour.
void StoplightPage::showLampState(signal::LampIndex lamp, bool lit) {
    page_set_attribute(lampRows_.at(lamp), "aria-checked", lit ? "true" : "false");
}

// Replaces the status area's label and adds no announcement to it.
void StoplightPage::showStatus(std::string_view text) {
    page_set_attribute(StatusElement, "aria-label", std::string(text).c_str());
}

} // namespace ostavrin::web
