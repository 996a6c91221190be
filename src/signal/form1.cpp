#include "form1.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

#include <string>

namespace ostavrin::signal {

Form1::Form1(const Form1Controls& controls) : controls_(controls) {}

void Form1::show(const Phase& phase) {
    // Unlit lamps first, lowest number first; the lit lamp last; the state
    // only once every colour write has succeeded.
    for (ControlIndex lamp = 0; lamp < controls_.lamps.size(); ++lamp)
        if (lamp != phase.lamp)
            controls_.lamps[lamp]->setBackColor(LampOff);
    controls_.lamps[phase.lamp]->setBackColor(phase.litColour);
    lightState_ = phase.state;
}

void Form1::enter(const Phase& phase) {
    show(phase);
    const std::string text = controls_.boxes[phase.durationBox]->text();
    try {
        controls_.timer1->setInterval(runtime::textToInt32(text));
    } catch (runtime::RuntimeError& error) {
        // Say which box the refused duration came from; the error still
        // ends the handler.
        error.setSourceBox(std::string(BoxNames[phase.durationBox]));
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

void Form1::StopAfterError() {
    stopAndUnlock();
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
