// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Every text the program shows or speaks, in one place: the window's and
// controls' texts, what a screen reader hears, the reports of refused
// durations and failed controls, and the command line's answers. Each is a
// whole sentence (or a whole name) with named placeholders, "{phase}", that
// fill() replaces, so that another language needs other texts only.
namespace ostavrin::texts {

using Text = std::string_view;

// A placeholder's name and what goes in its place.
struct Value {
    std::string_view name;
    std::string_view text;
};

// `text` with each "{name}" of `values` replaced, in one pass: what a value
// holds is never read as a placeholder. Any other brace stays.
std::string fill(Text text, std::span<const Value> values);
inline std::string fill(Text text, std::initializer_list<Value> values) {
    return fill(text, std::span<const Value>(values.begin(), values.size()));
}

// ---- The window and its controls ----------------------------------------
// Placeholders: {phase} a phase's name in running text, {Phase} the same at
// the start of a sentence or alone.

inline constexpr Text WindowCaption = "Brannok's Stoplight";
inline constexpr Text StartCaption = "Start Timer";
inline constexpr Text StopCaption = "Stop Timer";

// The phases' names: in running text, and alone or at a sentence's start.
inline constexpr Text GreenName = "green";
inline constexpr Text GreenTitle = "Green";
inline constexpr Text YellowName = "yellow";
inline constexpr Text YellowTitle = "Yellow";
inline constexpr Text RedName = "red";
inline constexpr Text RedTitle = "Red";

// What a screen reader calls each control; a duration box's tooltip.
inline constexpr Text LampName = "{Phase} lamp";
inline constexpr Text DurationBoxName = "{Phase} duration (ms)";
// {longest}: the longest duration; {key}: the box's access key, as
// AccessKeyBinding gives it.
inline constexpr Text DurationBoxTip = "From 0 to {longest} ms; 0 holds the {phase} phase ({key})";
inline constexpr Text HousingName = "Signal housing";

// A key that, with Alt, reaches a control from anywhere in the window, as a
// screen reader reads it and a tooltip shows it: {key} is the letter.
inline constexpr Text AccessKeyBinding = "Alt+{key}";
// The default actions of a lamp and of the button, as a screen reader names them.
inline constexpr Text CheckAction = "Check";
inline constexpr Text PressAction = "Press";

// ---- What a screen reader is told ---------------------------------------

inline constexpr Text SignalStarted = "Signal started";
inline constexpr Text SignalStopped = "Signal stopped";
// The same, naming the phase lit.
inline constexpr Text SignalStartedOn = "Signal started on {phase}";
inline constexpr Text SignalStoppedOn = "Signal stopped on {phase}";
// A new phase: its name alone.
inline constexpr Text PhaseBegun = "{Phase}";
// Phases too short to name one by one: {cycle} is the whole cycle in ms.
inline constexpr Text SignalCycling = "Signal cycling every {cycle} ms";

// The window's status area.
inline constexpr Text StatusStopped = "Stopped";
inline constexpr Text StatusStoppedOn = "Stopped on {phase}";
inline constexpr Text StatusHolding = "Holding {phase} (0 ms)";
inline constexpr Text StatusRunning = "Running: {phase}";
// Until the box a report named is corrected or the signal starts: the state,
// then the report in brief ({problem}, one of the Brief texts below).
inline constexpr Text StatusWithProblem = "{status}. {problem}";

// ---- The report of a run-time error -------------------------------------
// Placeholders: {window} the window's caption; {phase} the phase whose box
// it is; {text} the box's text, quoted; {longest} the longest duration;
// {rounded}, {period} whole numbers; {character} a refused character as
// CharacterVisible and the others below give it; {position} where it
// stands, counting from 1; {before} the text before it, quoted.

inline constexpr Text ReportTitleBadDuration = "{window}: bad duration";
inline constexpr Text ReportTitleError = "{window}: error";

// The report: what went wrong, then what became of the signal.
inline constexpr Text ReportBody = "{problem}\n\n{outcome}";
// The button that closes the report, where the toolkit gives it no text.
inline constexpr Text ReportClose = "OK";

// What went wrong in a duration box: as it reads when the box is known, and
// when it is not.
struct BoxText {
    Text named;
    Text unnamed;
};
inline constexpr BoxText BoxEmpty{
    "The {phase} duration box is empty; it needs a number of milliseconds from 0 to {longest}.",
    "A duration box is empty; it needs a number of milliseconds from 0 to {longest}."};
inline constexpr BoxText BoxBlank{
    "The {phase} duration box holds only blanks; it needs a number of milliseconds from 0 to "
    "{longest}.",
    "A duration box holds only blanks; it needs a number of milliseconds from 0 to {longest}."};
inline constexpr BoxText BoxNoDigits{
    "The {phase} duration box holds {text}, which is not a number of milliseconds: it has no "
    "digits 0\u00A0to\u00A09.",
    "A duration box holds {text}, which is not a number of milliseconds: it has no digits "
    "0\u00A0to\u00A09."};
inline constexpr BoxText BoxFirstNotDigit{
    "The {phase} duration box holds {text}, which is not a number of milliseconds: its first "
    "character, {character}, is not a digit 0\u00A0to\u00A09.",
    "A duration box holds {text}, which is not a number of milliseconds: its first character, "
    "{character}, is not a digit 0\u00A0to\u00A09."};
inline constexpr BoxText BoxNotDigitAfter{
    "The {phase} duration box holds {text}, which is not a number of milliseconds: after "
    "{before} comes {character}, which is not a digit 0\u00A0to\u00A09.",
    "A duration box holds {text}, which is not a number of milliseconds: after {before} comes "
    "{character}, which is not a digit 0\u00A0to\u00A09."};
inline constexpr BoxText BoxNotDigitAt{
    "The {phase} duration box holds {text}, which is not a number of milliseconds: character "
    "{position}, {character}, is not a digit 0\u00A0to\u00A09.",
    "A duration box holds {text}, which is not a number of milliseconds: character {position}, "
    "{character}, is not a digit 0\u00A0to\u00A09."};
inline constexpr BoxText BoxTooLarge{
    "The {phase} duration box holds {text}, which is too large: a duration can be at most "
    "{longest} ms.",
    "A duration box holds {text}, which is too large: a duration can be at most {longest} ms."};
inline constexpr BoxText BoxRoundsTooLarge{
    "The {phase} duration box holds {text}, which rounds to {rounded} and is too large: a "
    "duration can be at most {longest} ms.",
    "A duration box holds {text}, which rounds to {rounded} and is too large: a duration can be "
    "at most {longest} ms."};
inline constexpr BoxText BoxBelowZero{
    "The {phase} duration box holds {text}, which is out of range below zero: a duration can be "
    "from 0 to {longest} ms.",
    "A duration box holds {text}, which is out of range below zero: a duration can be from 0 to "
    "{longest} ms."};
inline constexpr BoxText BoxRoundsBelowZero{
    "The {phase} duration box holds {text}, which rounds to {rounded} and is out of range below "
    "zero: a duration can be from 0 to {longest} ms.",
    "A duration box holds {text}, which rounds to {rounded} and is out of range below zero: a "
    "duration can be from 0 to {longest} ms."};
inline constexpr BoxText BoxNegative{
    "The {phase} duration box holds {text}, which is below zero; it needs a number of "
    "milliseconds from 0 to {longest}.",
    "A duration box holds {text}, which is below zero; it needs a number of milliseconds from 0 "
    "to {longest}."};
inline constexpr BoxText BoxGivesNegative{
    "The {phase} duration box holds {text}, which gives {period} ms, below zero; it needs a "
    "number of milliseconds from 0 to {longest}.",
    "A duration box holds {text}, which gives {period} ms, below zero; it needs a number of "
    "milliseconds from 0 to {longest}."};
// The same in brief, for the status area.
inline constexpr BoxText BriefEmpty{"The {phase} duration box is empty.",
                                    "A duration box is empty."};
inline constexpr BoxText BriefBlank{"The {phase} duration box holds only blanks.",
                                    "A duration box holds only blanks."};
inline constexpr BoxText BriefNotANumber{"The {phase} duration is not a number.",
                                         "A duration is not a number."};
inline constexpr BoxText BriefTooLarge{"The {phase} duration is too large.",
                                       "A duration is too large."};
inline constexpr BoxText BriefBelowZero{"The {phase} duration is below zero.",
                                        "A duration is below zero."};
inline constexpr Text BriefControlFailed = "A control did not respond.";
inline constexpr Text TimerRefusedPeriod =
    "The timer refused the period of {period} ms: a duration cannot be negative.";
// {error} is the error's own description (RuntimeError::what()).
inline constexpr Text ControlFailed = "A control did not respond: {error}.";

// What became of the signal; {start} is the start caption, quoted.
inline constexpr Text OutcomeNotStarted = "The signal has not started.";
inline constexpr Text OutcomeStopped = "The signal has been stopped.";
inline constexpr Text OutcomeNotStartedCorrect =
    "The signal has not started. Correct the {phase} duration and press {start} again.";
inline constexpr Text OutcomeStoppedCorrect =
    "The signal has been stopped. Correct the {phase} duration and press {start} to go on.";

// A text as the report quotes it, and the beginning of a text too long to
// quote whole.
inline constexpr Text Quoted = "\u201C{text}\u201D";
inline constexpr Text Beginning = "{text}\u2026";
// A refused character: a visible one of ASCII quoted alone; another that
// draws as something, by itself and its code point; a blank by its code
// point and name; any other by its code point; a byte that begins no
// character by its value. {hex} is hexadecimal.
inline constexpr Text CodePoint = "U+{hex}";
inline constexpr Text CharacterVisible = "\u201C{text}\u201D\u00A0({code})";
inline constexpr Text CharacterNamed = "{code} ({name})";
inline constexpr Text CharacterByte = "the byte 0x{hex}";
inline constexpr Text TabName = "a tab";
inline constexpr Text LineBreakName = "a line break";
inline constexpr Text SpaceName = "a space";
inline constexpr Text NoBreakSpaceName = "a no-break space";
inline constexpr Text FigureSpaceName = "a figure space";
inline constexpr Text ZeroWidthSpaceName = "a zero-width space";
inline constexpr Text NarrowNoBreakSpaceName = "a narrow no-break space";
inline constexpr Text ZeroWidthNoBreakSpaceName = "a zero-width no-break space";

// A run-time error's own description: its kind, and the control and member
// that failed ("Control operation failed (Timer1.Enabled=true)").
inline constexpr Text ErrorOverflow = "Overflow";
inline constexpr Text ErrorTypeMismatch = "Type mismatch";
inline constexpr Text ErrorInvalidPropertyValue = "Invalid property value";
inline constexpr Text ErrorControlFailed = "Control operation failed";
inline constexpr Text ErrorUnknown = "Unknown error";
inline constexpr Text ErrorAtMember = "{kind} ({control}.{member})";
inline constexpr Text ErrorAtControl = "{kind} ({control})";

// ---- On the console -----------------------------------------------------
// What a handler let through, for a developer: {error} its description.

inline constexpr Text UnhandledError = "ostavrin: unhandled run-time error: {error}\n";
inline constexpr Text ErrorWhileReporting = "ostavrin: error while reporting an error: {error}\n";
inline constexpr Text UnknownErrorWhileReporting =
    "ostavrin: unknown error while reporting an error\n";
inline constexpr Text UnexpectedError = "ostavrin: unexpected error in an event handler: {error}\n";
inline constexpr Text UnknownError = "ostavrin: unknown error in an event handler\n";

// ---- The command line ---------------------------------------------------
// Placeholders: {program} the name it was started by; {argument} the
// argument refused.

inline constexpr Text Usage =
    "Usage: {program} [--help] [--version]\n"
    "Opens {window}, a traffic-signal simulator.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform wayland or -platform xcb, are accepted too.\n";
inline constexpr Text VersionLine = "{application} {version}\n";
inline constexpr Text UnknownOption =
    "{program}: unknown option '{argument}'\nTry '{program} --help' for more information.\n";
inline constexpr Text UnexpectedArgument =
    "{program}: unexpected argument '{argument}'\nTry '{program} --help' for more information.\n";
// {reason}: why the answer to --help or --version could not be written.
inline constexpr Text CannotWriteOutput = "{program}: cannot write to standard output: {reason}\n";
inline constexpr Text OptionNeedsValue =
    "{program}: option '{argument}' needs a value\nTry '{program} --help' for more information.\n";

// ---- The Qt program's start --------------------------------------------
// Why no platform of the toolkit's could start. Placeholders: {plugin} a
// platform plugin's name; {package} the Debian package that brings it;
// {installed} the plugins installed; {display} an X display's name;
// {folder} XDG_RUNTIME_DIR; {socket} a Wayland display's socket; {why} what
// the plugin itself said; {causes} and {cause} the reasons, as these give
// them, for each platform tried.

inline constexpr Text PluginNotInstalled =
    "the Qt platform plugin '{plugin}' is not installed; install the Debian package {package}";
inline constexpr Text PluginUnknown =
    "there is no Qt platform plugin '{plugin}' (installed: {installed})";
inline constexpr Text PluginUnknownNoneInstalled =
    "there is no Qt platform plugin '{plugin}' (none is installed)";
inline constexpr Text XDisplayOptionUnreachable =
    "cannot open the X display '{display}' given by -display";
inline constexpr Text XDisplayUnset = "cannot open an X display: DISPLAY is not set";
inline constexpr Text XDisplayEmpty = "cannot open an X display: DISPLAY is empty";
inline constexpr Text XDisplayUnreachable =
    "cannot open the X display '{display}' named by DISPLAY";
inline constexpr Text WaylandRuntimeUnset =
    "cannot reach a Wayland display: XDG_RUNTIME_DIR is not set";
inline constexpr Text WaylandRuntimeRelative =
    "cannot reach a Wayland display: XDG_RUNTIME_DIR is '{folder}', not an absolute path";
inline constexpr Text WaylandUnreachable =
    "cannot reach the Wayland display '{socket}' named by WAYLAND_DISPLAY";
inline constexpr Text WaylandDefaultUnreachable =
    "cannot reach the Wayland display '{socket}' (WAYLAND_DISPLAY is not set)";
// {library}: the Debian package of a library the plugin needs.
inline constexpr Text PluginNeedsLibrary =
    "the Qt platform plugin '{plugin}' needs {library}, which is not installed; "
    "install the Debian package {library}";
inline constexpr Text PluginFailed = "the Qt platform plugin '{plugin}' could not start";
inline constexpr Text PluginFailedBecause =
    "the Qt platform plugin '{plugin}' could not start: {why}";
inline constexpr Text NoPluginStarted = "no Qt platform plugin could start";
inline constexpr Text CausesJoined = "{causes}; {cause}";
inline constexpr Text StartFromDesktop = "{causes}; start it from a desktop session";
// On standard error: {program} the program's name, {reason} why it stops.
inline constexpr Text StartupFailed = "{program}: {reason}\n";

// ---- Ostavrin.exe's start ----------------------------------------------
// When its window cannot be made: {reason} is why, as the system says it,
// {step} what the program was doing.

inline constexpr Text CannotStart = "Ostavrin cannot start: {reason}";
inline constexpr Text CannotStartStep = "Ostavrin cannot start: {step}: {reason}";
// A system error the system has no words for: {code} is its number.
inline constexpr Text SystemErrorNumber = "error {code}";
inline constexpr const char* WindowClassFailed = "cannot register the window class";
inline constexpr const char* WindowNotMade = "cannot create the window";
inline constexpr const char* ControlNotMade = "cannot create a control";
inline constexpr const char* PhaseTimerFailed = "cannot create the phase timer";
inline constexpr const char* TextTooLong = "text too long to convert";

} // namespace ostavrin::texts
