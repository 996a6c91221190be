/*
 * Turns a RuntimeError into the report the user reads: a sentence chosen by the error code, then a
 * paragraph saying the signal has stopped. The error's source box, looked up in PhaseTable,
 * supplies the subject of the duration sentences and decides whether the report ends with how to
 * go on.
 */
#include "error_message.h"

#include "phase_table.h"

#include <cstddef>

namespace ostavrin::signal {

namespace {

// Long pastes are shown by their beginning only; the box keeps them whole.
constexpr std::size_t kShownChars = 40;

// Cuts at a character boundary so that UTF-8 text stays valid.
std::string shortened(const std::string& text) {
    if (text.size() <= kShownChars)
        return text;
    // text[cut] is the first byte left out; if it continues a character, the cut moves back to
    // where that character starts. A three-byte character at bytes 39 to 41 moves it from 40 to
    // 39.
    std::size_t cut = kShownChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "\u2026";
}

// "Text2" gives "yellow duration"; an empty or unlisted name gives an empty string, which
// errorMessage takes as no known box.
std::string boxWords(const std::string& boxName) {
    for (const Phase& phase : PhaseTable)
        if (BoxNames[phase.durationBox] == boxName) {
            return std::string(phase.name) + " duration";
        }
    return {};
}

} // namespace

std::string errorMessage(const runtime::RuntimeError& error) {
    using runtime::ErrorCode;
    const std::string box = boxWords(error.sourceBox());
    const std::string where = box.empty() ? std::string("A duration") : "The " + box;
    const std::string value = "\u201C" + shortened(error.value()) + "\u201D";

    std::string what;
    switch (error.code()) {
    case ErrorCode::TypeMismatch:
        what = error.value().empty()
                   ? where + " box is empty; it needs a whole number of milliseconds."
                   : where + " box holds " + value + ", which is not a number of milliseconds.";
        break;
    case ErrorCode::Overflow:
        what = where + " box holds " + value +
               ", which is too large: a duration can be at most 2147483647 ms.";
        break;
    case ErrorCode::InvalidPropertyValue:
        what = where + " box gives " + value +
               " ms, which the timer refused: a duration "
               "cannot be negative.";
        break;
    case ErrorCode::ControlFailed:
        // what() already names the control and member, so neither the box nor the value is used
        // here.
        what = std::string("A control did not respond: ") + error.what() + ".";
        break;
    }
    if (!box.empty())
        what += "\n\nThe signal has been stopped. Correct the " + box +
                " and press \u201CStart Timer\u201D to go on.";
    else
        what += "\n\nThe signal has been stopped.";
    return what;
}

} // namespace ostavrin::signal
