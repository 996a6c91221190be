// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "report.h"

#include "core/convert.h"
#include "failure.h"
#include "form1.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ostavrin::signal {

HandlerFailure failureOf(const runtime::RuntimeError& error) {
    if (const auto* failure = dynamic_cast<const HandlerFailure*>(&error))
        return *failure;
    return HandlerFailure(error, std::nullopt, {}, false);
}

namespace {

// The report's words.

// Long pastes are shown by their beginning only; the box keeps them whole.
constexpr std::size_t kShownBytes = 40;

// The longest duration a box can hold, in milliseconds.
const std::string Longest = std::to_string(std::numeric_limits<std::int32_t>::max());

// What a box takes, as the reports say it.
const std::string Accepted = "a number of milliseconds from 0 to " + Longest;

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

// The bytes of the UTF-8 character that `lead` begins; 0 for a byte that
// begins none.
constexpr std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80         ? 1
           : byte >> 5 == 0x6  ? 2
           : byte >> 4 == 0xE  ? 3
           : byte >> 3 == 0x1E ? 4
                               : 0;
}

// The code point of the UTF-8 character at `at`, or nothing when the bytes
// there are not one.
std::optional<char32_t> codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = characterLength(text[at]);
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

// Whether a character draws as something a user can see and compare: not a
// control, a blank, a mark that joins the character before it, a format
// character or one with no meaning of its own.
constexpr bool isVisible(char32_t point) {
    struct Range {
        char32_t first, last;
    };
    constexpr Range invisible[] = {
        {0x00, 0x20},     {0x7F, 0xA0},     {0xAD, 0xAD},     {0x0300, 0x036F}, {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
        {0x20D0, 0x20FF}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xF8FF}, {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFF}, {0xE0000, 0x10FFFF},
    };
    for (const Range& range : invisible)
        if (point >= range.first && point <= range.last)
            return false;
    return (point & 0xFFFE) != 0xFFFE;
}

// A refused character as the user can find it: the character itself when it
// draws as something visible, a name for blanks that look like nothing, and
// its code point but for ASCII's visible characters.
std::string characterWords(std::string_view text, std::size_t at) {
    const std::optional<char32_t> point = codePointAt(text, at);
    char code[32];
    if (!point) {
        std::snprintf(code, sizeof code, "the byte 0x%02X",
                      static_cast<unsigned>(static_cast<unsigned char>(text[at])));
        return code;
    }
    // A letter, digit or punctuation mark of ASCII reads as itself.
    if (*point > 0x20 && *point < 0x7F)
        return quoted(text.substr(at, 1));
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*point));
    if (isVisible(*point))
        return quoted(text.substr(at, characterLength(text[at]))) + "\u00A0(" + code + ")";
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

// For a number that only its fraction took out of range ("2147483647.5"):
// the whole number it rounds to.
std::optional<std::string> roundedPastTheLimit(std::string_view text) {
    const std::string_view number = runtime::withoutBlanks(text);
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    try {
        const std::int64_t whole = runtime::textToInt32(number.substr(0, point));
        return std::to_string(whole < 0 || number.starts_with('-') ? whole - 1 : whole + 1);
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
}

std::string boxWords(std::optional<BoxIndex> box) {
    for (const Phase& phase : PhaseTable)
        if (phase.durationBox == box)
            return std::string(phase.name) + " duration";
    return {};
}

std::string problemWords(const HandlerFailure& error, const std::string& where) {
    using runtime::ErrorKind;
    const std::string& value = error.value();
    switch (error.kind()) {
    case ErrorKind::TypeMismatch:
        if (value.empty())
            return where + " box is empty; it needs " + Accepted + ".";
        if (runtime::withoutBlanks(value).empty())
            return where + " box holds only blanks; it needs " + Accepted + ".";
        return where + " box holds " + quoted(value) + ", which is not a number of milliseconds: " +
               refusalWords(value, error.refusedAt()) + ".";
    case ErrorKind::Overflow: {
        const auto rounded = roundedPastTheLimit(value);
        const std::string holds =
            where + " box holds " + quoted(value) +
            (rounded ? ", which rounds to " + *rounded + " and is" : std::string(", which is"));
        if (runtime::withoutBlanks(value).starts_with('-'))
            return holds + " out of range below zero: a duration can be from 0 to " + Longest +
                   " ms.";
        return holds + " too large: a duration can be at most " + Longest + " ms.";
    }
    case ErrorKind::InvalidPropertyValue: {
        const std::string& typed = error.typed();
        if (typed.empty())
            return "The timer refused the period of " + value +
                   " ms: a duration cannot be negative.";
        if (runtime::withoutBlanks(typed) == value)
            return where + " box holds " + quoted(typed) + ", which is below zero; it needs " +
                   Accepted + ".";
        return where + " box holds " + quoted(typed) + ", which gives " + value +
               " ms, below zero; it needs " + Accepted + ".";
    }
    case ErrorKind::ControlFailed:
        return std::string("A control did not respond: ") + error.what() + ".";
    }
    return error.what();
}

std::string reportText(const HandlerFailure& error) {
    const std::string box = boxWords(error.box());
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

Report reportOf(const runtime::RuntimeError& error) {
    const HandlerFailure failure = failureOf(error);
    const bool duration = failure.kind() != runtime::ErrorKind::ControlFailed;
    return {duration ? "bad duration" : "error", reportText(failure), failure.box()};
}

} // namespace ostavrin::signal
