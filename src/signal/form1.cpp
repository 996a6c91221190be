// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

#include <cstddef>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ostavrin::signal {

Form1::Form1(const Form1Controls& controls) : controls_(controls) {}

void Form1::show(const Phase& phase) {
    // Unlit lamps first, lowest number first; the lit lamp last; the state
    // only once every colour write has succeeded.
    for (LampIndex lamp = 0; lamp < controls_.lamps.size(); ++lamp)
        if (lamp != phase.lamp)
            controls_.lamps[lamp]->setBackColor(LampOff);
    controls_.lamps[phase.lamp]->setBackColor(phase.litColour);
    lightState_ = phase.state;
}

void Form1::enter(const Phase& phase) {
    show(phase);
    const std::string text = controls_.boxes[phase.durationBox.value]->text();
    try {
        controls_.timer1->setInterval(runtime::textToInt32(text));
    } catch (runtime::RuntimeError& error) {
        // Say which box the refused duration came from and what it held;
        // the error still ends the handler.
        error.setSource(phase.durationBox, text);
        throw;
    }
}

void Form1::Timer1_Timer() {
    const Phase* current = phaseOf(lightState_);
    if (current == nullptr)
        return;
    enter(*phaseOf(current->next));
}

void Form1::Command1_Click() {
    if (controls_.timer1->enabled()) {
        stopAndUnlock();
        if (const Phase* current = phaseOf(lightState_))
            controls_.lamps[current->lamp]->setFocus();
        return;
    }
    try {
        controls_.timer1->setEnabled(true);
        if (const Phase* current = phaseOf(lightState_))
            enter(*current);
        setLocked(true);
        controls_.command1->setCaption(StopCaption);
    } catch (runtime::RuntimeError& error) {
        // The signal never ran: the report must not say it was stopped.
        error.setDuringStart();
        throw;
    }
}

namespace {

// The report of an unhandled error, in plain words.

// Long pastes are shown by their beginning only; the box keeps them whole.
constexpr std::size_t kShownBytes = 40;

// The longest duration a box can hold, in milliseconds.
const std::string Longest = std::to_string(std::numeric_limits<std::int32_t>::max());

constexpr bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cuts at a character boundary so that UTF-8 text stays valid.
std::string shortened(std::string_view text) {
    if (text.size() <= kShownBytes)
        return std::string(text);
    std::size_t cut = kShownBytes;
    while (cut > 0 && isContinuation(text[cut]))
        --cut;
    return std::string(text.substr(0, cut)) + "\u2026";
}

std::string quoted(std::string_view text) {
    return "\u201C" + shortened(text) + "\u201D";
}

// The caption as the report quotes it, kept on one line.
std::string startCaptionQuoted() {
    std::string caption(StartCaption);
    std::string noBreak;
    for (const char c : caption)
        noBreak += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return quoted(noBreak);
}

// The code point of the UTF-8 character at `at`, or nothing when the bytes
// there are not one.
std::optional<char32_t> codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(text[at + i]))
            return std::nullopt;
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    return point;
}

// A refused character as the user can find it: the character itself when it
// is a visible ASCII one, a name for blanks that look like nothing, and
// always its code point.
std::string characterWords(std::string_view text, std::size_t at) {
    const std::optional<char32_t> point = codePointAt(text, at);
    char code[32];
    if (!point) {
        std::snprintf(code, sizeof code, "the byte 0x%02X",
                      static_cast<unsigned>(static_cast<unsigned char>(text[at])));
        return code;
    }
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*point));
    if (*point > 0x20 && *point < 0x7F)
        return quoted(text.substr(at, 1)) + "\u00A0(" + code + ")";
    struct Named {
        char32_t point;
        const char* name;
    };
    constexpr Named names[] = {{0x09, "a tab"},
                               {0x0A, "a line break"},
                               {0x20, "a space"},
                               {0xA0, "a no-break space"},
                               {0x2007, "a figure space"},
                               {0x200B, "a zero-width space"},
                               {0x202F, "a narrow no-break space"},
                               {0xFEFF, "a zero-width no-break space"}};
    for (const Named& named : names)
        if (named.point == *point)
            return std::string(code) + " (" + named.name + ")";
    return code;
}

// Where the conversion stopped taking the text, and what it found there.
std::string refusalWords(std::string_view text, std::optional<std::size_t> at) {
    if (!at || *at >= text.size())
        return "it has no digits 0\u00A0to\u00A09";
    const std::string what = characterWords(text, *at);
    if (*at == 0)
        return "its first character, " + what + ", is not a digit 0\u00A0to\u00A09";
    if (*at <= kShownBytes)
        return "after " + quoted(text.substr(0, *at)) + " comes " + what +
               ", which is not a digit 0\u00A0to\u00A09";
    std::size_t position = 1;
    for (std::size_t i = 0; i < *at; ++i)
        position += isContinuation(text[i]) ? 0 : 1;
    return "character " + std::to_string(position) + ", " + what +
           ", is not a digit 0\u00A0to\u00A09";
}

std::string boxWords(std::optional<runtime::BoxIndex> box) {
    for (const Phase& phase : PhaseTable)
        if (phase.durationBox == box)
            return std::string(phase.name) + " duration";
    return {};
}

std::string problemWords(const runtime::RuntimeError& error, const std::string& where) {
    using runtime::ErrorKind;
    const std::string& value = error.value();
    switch (error.kind()) {
    case ErrorKind::TypeMismatch:
        if (value.empty())
            return where + " box is empty; it needs a whole number of milliseconds.";
        if (runtime::withoutBlanks(value).empty())
            return where + " box holds only blanks; it needs a whole number of milliseconds.";
        return where + " box holds " + quoted(value) + ", which is not a number of milliseconds: " +
               refusalWords(value, error.refusedAt()) + ".";
    case ErrorKind::Overflow:
        if (runtime::withoutBlanks(value).starts_with('-'))
            return where + " box holds " + quoted(value) +
                   ", which is out of range below zero: a duration can be from 0 to " + Longest +
                   " ms.";
        return where + " box holds " + quoted(value) +
               ", which is too large: a duration can be at most " + Longest + " ms.";
    case ErrorKind::InvalidPropertyValue: {
        const std::string& typed = error.sourceText();
        if (typed.empty())
            return "The timer refused the period of " + value +
                   " ms: a duration cannot be negative.";
        if (runtime::withoutBlanks(typed) == value)
            return where + " box holds " + quoted(typed) + ": a duration cannot be negative.";
        return where + " box holds " + quoted(typed) + ", which gives " + value +
               " ms: a duration cannot be negative.";
    }
    case ErrorKind::ControlFailed:
        return std::string("A control did not respond: ") + error.what() + ".";
    }
    return error.what();
}

std::string reportOf(const runtime::RuntimeError& error) {
    const std::string box = boxWords(error.sourceBox());
    const std::string where = box.empty() ? std::string("A duration") : "The " + box;
    std::string report = problemWords(error, where);
    report += error.duringStart() ? "\n\nThe signal has not started."
                                  : "\n\nThe signal has been stopped.";
    if (!box.empty())
        report += " Correct the " + box + " and press " + startCaptionQuoted() +
                  (error.duringStart() ? " again." : " to go on.");
    return report;
}

} // namespace

std::string Form1::StopAfterError(const runtime::RuntimeError& error) {
    stopAndUnlock();
    return reportOf(error);
}

void Form1::stopAndUnlock() {
    controls_.timer1->setEnabled(false);
    setLocked(false);
    controls_.command1->setCaption(StartCaption);
}

void Form1::setLocked(bool locked) {
    for (runtime::TextBox* box : controls_.boxes)
        box->setEnabled(!locked);
    for (runtime::PictureBox* lamp : controls_.lamps)
        lamp->setEnabled(!locked);
}

} // namespace ostavrin::signal
