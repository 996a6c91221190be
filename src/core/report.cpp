// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "report.h"

#include "core/convert.h"
#include "failure.h"
#include "form1.h"
#include "texts.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostavrin::signal {

// Turns an error that ended a handler into the title, full text, box and brief sentence of a
// Report. reportOf first passes the error through failureOf, which copies a HandlerFailure as it
// is and wraps any other RuntimeError with no box and no typed text, so the later steps handle one
// type. The box picks the phase; problemWords and briefWords then choose a sentence by error kind,
// and outcomeWords adds what became of the signal. The helpers before them shorten and quote the
// user's text and put a refused character into words.
HandlerFailure failureOf(const runtime::RuntimeError& error) {
    if (const auto* failure = dynamic_cast<const HandlerFailure*>(&error))
        return *failure;
    return HandlerFailure(error, std::nullopt, {});
}

namespace {

using texts::fill;

// Long pastes are shown by their beginning only; the box keeps them whole.
constexpr std::size_t kShownBytes = 40;

// The longest duration a box can hold, in milliseconds.
const std::string Longest = std::to_string(std::numeric_limits<std::int32_t>::max());

// True for bytes of the form 10xxxxxx, which UTF-8 uses only after a lead byte: 0xA9 & 0xC0 is
// 0x80, while the lead byte 0xC3 gives 0xC0.
constexpr bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cuts at a character boundary so that UTF-8 text stays valid.
std::string shortened(std::string_view text) {
    if (text.size() <= kShownBytes)
        return std::string(text);
    std::size_t cut = kShownBytes;
    // text[cut] is the first byte left out, and it exists because the size is above kShownBytes.
    // If a two-byte character fills bytes 39 and 40, text[40] is a continuation byte, so cut drops
    // to 39 and the whole character is left out.
    while (cut > 0 && isContinuation(text[cut]))
        --cut;
    return fill(texts::Beginning, {{"text", text.substr(0, cut)}});
}

std::string quoted(std::string_view text) {
    return fill(texts::Quoted, {{"text", shortened(text)}});
}

// The caption as the report quotes it, kept on one line.
std::string startCaptionQuoted() {
    std::string noBreak;
    for (const char c : std::string_view(StartCaption))
        noBreak += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return quoted(noBreak);
}

// The bytes of the UTF-8 character that `lead` begins; 0 for a byte that
// begins none.
constexpr std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    // Each shift leaves only the bits that mark the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2
    // >> 4 is 0xE, so three. A continuation byte such as 0x82 matches no case and gives 0.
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
    // Read before any check, so `at` must lie inside the text; problemWords tests that before it
    // asks for a character.
    const unsigned char lead = byte(at);
    const std::size_t length = characterLength(text[at]);
    // A character cut off by the end of the text is turned down here, which keeps the loop below
    // from reading past the end.
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    // The mask drops the length marker from the lead byte, and each further byte adds six bits.
    // For E2 82 AC the point starts as 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(text[at + i]))
            return std::nullopt;
        point = point << 6 | (byte(at + i) & 0x3Fu);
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
    // Both ends of a range belong to it. The blanks that characterWords knows by name must stay
    // covered here, because it looks through its names only for characters found invisible.
    constexpr Range invisible[] = {
        {0x00, 0x20},     {0x7F, 0xA0},     {0xAD, 0xAD},     {0x0300, 0x036F}, {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
        {0x20D0, 0x20FF}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xF8FF}, {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFF}, {0xE0000, 0x10FFFF},
    };
    for (const Range& range : invisible)
        if (point >= range.first && point <= range.last)
            return false;
    // The last two code points of every plane are noncharacters: 0x1FFFF & 0xFFFE is 0xFFFE, so it
    // counts as invisible though no range lists it.
    return (point & 0xFFFE) != 0xFFFE;
}

// The format must take exactly one unsigned argument. With "%04X" a tab gives "0009", while
// 0x1F600 keeps its five digits.
std::string hex(unsigned value, const char* format) {
    char digits[16];
    std::snprintf(digits, sizeof digits, format, value);
    return digits;
}

// A refused character as the user can find it: the character itself when it
// draws as something visible, a name for blanks that look like nothing, and
// its code point but for ASCII's visible characters.
std::string characterWords(std::string_view text, std::size_t at) {
    const std::optional<char32_t> point = codePointAt(text, at);
    // Bytes that do not decode have no code point to tell, so the single byte at the offset is
    // shown in hexadecimal instead.
    if (!point)
        return fill(texts::CharacterByte,
                    {{"hex", hex(static_cast<unsigned char>(text[at]), "%02X")}});
    // A letter, digit or punctuation mark of ASCII reads as itself.
    if (*point > 0x20 && *point < 0x7F)
        return quoted(text.substr(at, 1));
    const std::string code =
        fill(texts::CodePoint, {{"hex", hex(static_cast<unsigned>(*point), "%04X")}});
    if (isVisible(*point))
        return fill(
            texts::CharacterVisible,
            {{"text", shortened(text.substr(at, characterLength(text[at])))}, {"code", code}});
    struct Named {
        char32_t point;
        texts::Text name;
    };
    constexpr Named names[] = {{0x09, texts::TabName},
                               {0x0A, texts::LineBreakName},
                               {0x20, texts::SpaceName},
                               {0xA0, texts::NoBreakSpaceName},
                               {0x2007, texts::FigureSpaceName},
                               {0x200B, texts::ZeroWidthSpaceName},
                               {0x202F, texts::NarrowNoBreakSpaceName},
                               {0xFEFF, texts::ZeroWidthNoBreakSpaceName}};
    for (const Named& named : names)
        if (named.point == *point)
            return fill(texts::CharacterNamed, {{"code", code}, {"name", named.name}});
    // Invisible and not among the names, such as the combining mark 0x0300: only the code point
    // can be told.
    return code;
}

// For a number that only its fraction took out of range ("2147483647.5"):
// the whole number it rounds to.
std::optional<std::string> roundedPastTheLimit(std::string_view text) {
    const std::string_view number = runtime::withoutBlanks(text);
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    try {
        // Only the part before the point is converted: "2147483647.5" gives 2147483647, and one
        // step away from zero makes 2147483648. That no longer fits 32 bits, hence the 64-bit
        // type.
        const std::int64_t whole = runtime::textToInt32(number.substr(0, point));
        return std::to_string(whole < 0 || number.starts_with('-') ? whole - 1 : whole + 1);
    } catch (const runtime::RuntimeError&) {
        // The whole part does not convert by itself, so the fraction was not what took the number
        // out of range.
        return std::nullopt;
    }
}

// An empty optional equals no BoxIndex, so an error without a box gives null and the callers fall
// back to sentences that name no phase.
const Phase* phaseOfBox(std::optional<BoxIndex> box) {
    for (const Phase& phase : PhaseTable)
        if (phase.durationBox == box)
            return &phase;
    return nullptr;
}

// Which sentence tells a refused duration, with what in its placeholders.
std::string problemWords(const HandlerFailure& error, const Phase* phase) {
    using runtime::ErrorKind;
    if (phase == nullptr && error.kind() != runtime::ErrorKind::ControlFailed)
        return error.what(); // every duration's error comes from its box
    const auto told = [&](const texts::Text& text, std::initializer_list<texts::Value> values) {
        std::vector<texts::Value> all(values);
        all.push_back({"phase", phase->name});
        return fill(text.forPhase(phase->name.english), all);
    };
    const std::string& value = error.value();
    switch (error.kind()) {
    case ErrorKind::TypeMismatch: {
        if (value.empty())
            return told(texts::BoxEmpty, {{"longest", Longest}});
        if (runtime::withoutBlanks(value).empty())
            return told(texts::BoxBlank, {{"longest", Longest}});
        const std::string text = quoted(value);
        const std::optional<std::size_t> at = error.refusedAt();
        if (!at || *at >= value.size())
            return told(texts::BoxNoDigits, {{"text", text}});
        const std::string character = characterWords(value, *at);
        if (*at == 0)
            return told(texts::BoxFirstNotDigit, {{"text", text}, {"character", character}});
        if (*at <= kShownBytes)
            return told(texts::BoxNotDigitAfter, {{"text", text},
                                                  {"before", quoted(value.substr(0, *at))},
                                                  {"character", character}});
        std::size_t position = 1;
        for (std::size_t i = 0; i < *at; ++i)
            position += isContinuation(value[i]) ? 0u : 1u;
        return told(
            texts::BoxNotDigitAt,
            {{"text", text}, {"position", std::to_string(position)}, {"character", character}});
    }
    case ErrorKind::Overflow: {
        const std::string text = quoted(value);
        const auto rounded = roundedPastTheLimit(value);
        const bool belowZero = runtime::withoutBlanks(value).starts_with('-');
        const texts::Text& sentence =
            belowZero ? (rounded ? texts::BoxRoundsBelowZero : texts::BoxBelowZero)
                      : (rounded ? texts::BoxRoundsTooLarge : texts::BoxTooLarge);
        return told(sentence,
                    {{"text", text}, {"rounded", rounded.value_or("")}, {"longest", Longest}});
    }
    case ErrorKind::InvalidPropertyValue: {
        const std::string& typed = error.typed();
        if (runtime::withoutBlanks(typed) == value)
            return told(texts::BoxNegative, {{"text", quoted(typed)}, {"longest", Longest}});
        return told(texts::BoxGivesNegative,
                    {{"text", quoted(typed)}, {"period", value}, {"longest", Longest}});
    }
    case ErrorKind::ControlFailed:
        return fill(texts::ControlFailed, {{"error", error.what()}});
    }
    return error.what();
}

std::string briefWords(const HandlerFailure& error, const Phase* phase) {
    using runtime::ErrorKind;
    if (phase == nullptr)
        return std::string(texts::BriefControlFailed);
    const auto told = [&](const texts::Text& text) {
        return texts::fillFor(text, phase->name.english, {{"phase", phase->name}});
    };
    const std::string& value = error.value();
    switch (error.kind()) {
    case ErrorKind::TypeMismatch:
        if (value.empty())
            return told(texts::BriefEmpty);
        if (runtime::withoutBlanks(value).empty())
            return told(texts::BriefBlank);
        return told(texts::BriefNotANumber);
    case ErrorKind::Overflow:
        return told(runtime::withoutBlanks(value).starts_with('-') ? texts::BriefBelowZero
                                                                   : texts::BriefTooLarge);
    case ErrorKind::InvalidPropertyValue:
        return told(texts::BriefBelowZero);
    case ErrorKind::ControlFailed:
        break;
    }
    return std::string(texts::BriefControlFailed);
}

std::string outcomeWords(const Phase* phase, Outcome outcome) {
    const bool started = outcome == Outcome::Stopped;
    if (phase == nullptr)
        return std::string(started ? texts::OutcomeStopped : texts::OutcomeNotStarted);
    return texts::fillFor(started ? texts::OutcomeStoppedCorrect : texts::OutcomeNotStartedCorrect,
                          phase->name.english,
                          {{"phase", phase->name}, {"start", startCaptionQuoted()}});
}

} // namespace

Report reportOf(const runtime::RuntimeError& error, Outcome outcome) {
    const HandlerFailure failure = failureOf(error);
    // Every kind but ControlFailed is titled as a bad duration, even when the error carries no
    // box.
    const bool duration = failure.kind() != runtime::ErrorKind::ControlFailed;
    const Phase* phase = phaseOfBox(failure.box());
    // The values fill Report's members by position, so their order must follow the struct: title,
    // text, box, brief. Session uses the box to focus and select the text to correct.
    return {fill(duration ? texts::ReportTitleBadDuration : texts::ReportTitleError,
                 {{"window", texts::WindowCaption}}),
            fill(texts::ReportBody, {{"problem", problemWords(failure, phase)},
                                     {"outcome", outcomeWords(phase, outcome)}}),
            failure.box(), briefWords(failure, phase)};
}

} // namespace ostavrin::signal
