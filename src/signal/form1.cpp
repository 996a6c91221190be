#include "form1.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

#include <cstddef>
#include <optional>
#include <string>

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
        // Say which box the refused duration came from; the error still
        // ends the handler.
        error.setSourceBox(phase.durationBox);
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
    controls_.timer1->setEnabled(true);
    if (const Phase* current = phaseOf(lightState_))
        enter(*current);
    setLocked(true);
    controls_.command1->setCaption(StopCaption);
}

namespace {

// The report of an unhandled error, in plain words.

// Long pastes are shown by their beginning only; the box keeps them whole.
constexpr std::size_t kShownChars = 40;

// Cuts at a character boundary so that UTF-8 text stays valid.
std::string shortened(const std::string& text) {
    if (text.size() <= kShownChars)
        return text;
    std::size_t cut = kShownChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "\u2026";
}

std::string boxWords(std::optional<runtime::BoxIndex> box) {
    for (const Phase& phase : PhaseTable)
        if (phase.durationBox == box)
            return std::string(phase.name) + " duration";
    return {};
}

std::string reportOf(const runtime::RuntimeError& error) {
    using runtime::ErrorKind;
    const std::string box = boxWords(error.sourceBox());
    const std::string where = box.empty() ? std::string("A duration") : "The " + box;
    const std::string value = "\u201C" + shortened(error.value()) + "\u201D";

    std::string what;
    switch (error.kind()) {
    case ErrorKind::TypeMismatch:
        what = error.value().empty()
                   ? where + " box is empty; it needs a whole number of milliseconds."
                   : where + " box holds " + value + ", which is not a number of milliseconds.";
        break;
    case ErrorKind::Overflow:
        what = where + " box holds " + value +
               ", which is too large: a duration can be at most 2147483647 ms.";
        break;
    case ErrorKind::InvalidPropertyValue:
        what = where + " box gives " + value +
               " ms, which the timer refused: a duration "
               "cannot be negative.";
        break;
    case ErrorKind::ControlFailed:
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
