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
//
// These English texts are the source language: the chosen language's
// catalogue (see language.h) gives each its translation, looked up by the
// text's identifier, and a text the catalogue lacks reads in English. The
// lines beginning "//:" are the translators' notes: tools/po_template.py
// copies them, with each text, into the catalogues' template, po/ostavrin.pot.
namespace ostavrin::texts {

// One text: its identifier, the same as its name here, and its English.
// Read as a string_view it is the text in the chosen language.
struct Text {
    constexpr Text(std::string_view identifier, std::string_view source)
        : id(identifier), english(source) {}
    // A text that reads the same in every language, such as a number.
    constexpr Text(const char* same) : english(same) {}

    std::string_view id;
    std::string_view english;
    operator std::string_view() const;
    // The text as a whole sentence for one phase, where the chosen language
    // gives one ("StatusRunning.green"); else the text itself. `phase` is the
    // phase's English name in running text.
    std::string_view forPhase(std::string_view phase) const;
};

// A placeholder's name and what goes in its place.
struct Value {
    std::string_view name;
    std::string_view text;
};

// `text` with each "{name}" of `values` replaced, in one pass: what a value
// holds is never read as a placeholder. Any other brace stays.
std::string fill(std::string_view text, std::span<const Value> values);
inline std::string fill(std::string_view text, std::initializer_list<Value> values) {
    return fill(text, std::span<const Value>(values.begin(), values.size()));
}
// The same for a text in the chosen language: for a sentence about one
// phase, fillFor() takes that phase's own sentence where the language has one.
inline std::string fill(Text text, std::initializer_list<Value> values) {
    return fill(std::string_view(text), values);
}
inline std::string fillFor(Text text, std::string_view phase, std::initializer_list<Value> values) {
    return fill(text.forPhase(phase), values);
}

// ---- The window and its controls ----------------------------------------
// Placeholders: {phase} a phase's name in running text, {Phase} the same at
// the start of a sentence or alone.

//: The window's title, in its title bar and the task bar, and the reports' titles' first part.
//: The program's name: translate only if it is usually translated.
inline constexpr Text WindowCaption{"WindowCaption", "Brannok's Stoplight"};
//: The button's caption while the signal is stopped: 65 x 25 pixels at 100 %, on one line; a
//: longer caption is drawn smaller, down to 5 pt. Alt+S presses the button: the first S (or s) is
//: underlined, and a caption without one gets "(S)" after it.
inline constexpr Text StartCaption{"StartCaption", "Start Timer"};
//: The button's caption while the signal runs: the same room as "Start Timer".
inline constexpr Text StopCaption{"StopCaption", "Stop Timer"};

// The phases' names: in running text, and alone or at a sentence's start.
//: The green phase's name inside a sentence, in {phase}.
inline constexpr Text GreenName{"GreenName", "green"};
//: The green phase's name alone or at a sentence's start, in {Phase}.
inline constexpr Text GreenTitle{"GreenTitle", "Green"};
//: The yellow phase's name inside a sentence, in {phase}.
inline constexpr Text YellowName{"YellowName", "yellow"};
//: The yellow phase's name alone or at a sentence's start, in {Phase}.
inline constexpr Text YellowTitle{"YellowTitle", "Yellow"};
//: The red phase's name inside a sentence, in {phase}.
inline constexpr Text RedName{"RedName", "red"};
//: The red phase's name alone or at a sentence's start, in {Phase}.
inline constexpr Text RedTitle{"RedTitle", "Red"};

// What a screen reader calls each control; a duration box's tooltip.
//: A lamp's name, as a screen reader says it. {Phase}: "Green", "Yellow" or "Red". Spoken only:
//: any length.
inline constexpr Text LampName{"LampName", "{Phase} lamp"};
//: A duration box's name, as a screen reader says it. {Phase}: the phase's name. Spoken only: any
//: length.
inline constexpr Text DurationBoxName{"DurationBoxName", "{Phase} duration (ms)"};
// {longest}: the longest duration; {key}: the box's access key, as
// AccessKeyBinding gives it.
//: A duration box's tooltip, on one line. {longest}: 2147483647; {phase}: the phase's name;
//: {key}: the box's key, as "Alt+{key}" reads ("Alt+G").
inline constexpr Text DurationBoxTip{"DurationBoxTip",
                                     "From 0 to {longest} ms; 0 holds the {phase} phase ({key})"};
//: The black housing that holds the lamps, as a screen reader names it.
inline constexpr Text HousingName{"HousingName", "Signal housing"};

// A key that, with Alt, reaches a control from anywhere in the window, as a
// screen reader reads it and a tooltip shows it: {key} is the letter.
//: A key pressed with Alt, as a screen reader reads it and a tooltip shows it: {key} is the Latin
//: letter, which stays the same in every language.
inline constexpr Text AccessKeyBinding{"AccessKeyBinding", "Alt+{key}"};
// The default action of a lamp and of the button, as a screen reader names it.
//: The default action of a lamp (it lights it) and of the button, as a screen reader names it.
inline constexpr Text PressAction{"PressAction", "Press"};

// ---- Around the program -------------------------------------------------

//: The web app's description in its manifest, which a browser shows where the page is installed
//: as an app: one short sentence.
inline constexpr Text ApplicationSummary{"ApplicationSummary", "Run a three-lamp traffic signal"};

// ---- What a screen reader is told ---------------------------------------

//: Spoken by a screen reader when the button starts the signal.
inline constexpr Text SignalStarted{"SignalStarted", "Signal started"};
//: Spoken by a screen reader when the button stops the signal.
inline constexpr Text SignalStopped{"SignalStopped", "Signal stopped"};
// The same, naming the phase lit.
//: Spoken when the button starts the signal; {phase}: the phase lit.
inline constexpr Text SignalStartedOn{"SignalStartedOn", "Signal started on {phase}"};
//: Spoken when the button stops the signal; {phase}: the phase lit.
inline constexpr Text SignalStoppedOn{"SignalStoppedOn", "Signal stopped on {phase}"};
// A new phase: its name alone.
//: Spoken when a new phase begins; {Phase}: its name, alone.
inline constexpr Text PhaseBegun{"PhaseBegun", "{Phase}"};
// Phases too short to name one by one: {cycle} is the whole cycle in ms.
//: Spoken once when all phases are too short to name one by one; {cycle}: the whole cycle in
//: milliseconds, digits.
inline constexpr Text SignalCycling{"SignalCycling", "Signal cycling every {cycle} ms"};

// The window's status area.
//: The status area at the window's foot, under the lamps: about 440 pixels at 100 %, one line; a
//: longer text is drawn smaller.
inline constexpr Text StatusStopped{"StatusStopped", "Stopped"};
//: The status area while the signal is stopped; {phase}: the phase lit.
inline constexpr Text StatusStoppedOn{"StatusStoppedOn", "Stopped on {phase}"};
//: The status area while a phase of 0 ms holds; {phase}: the phase held.
inline constexpr Text StatusHolding{"StatusHolding", "Holding {phase} (0 ms)"};
//: The status area while the signal runs; {phase}: the phase lit.
inline constexpr Text StatusRunning{"StatusRunning", "Running: {phase}"};
// Until the box a report named is corrected or the signal starts: the state,
// then the report in brief ({problem}, one of the Brief texts below).
//: The status area after a report: {status} is one of the status texts above, {problem} one of
//: the brief texts ("The {phase} duration is too large.").
inline constexpr Text StatusWithProblem{"StatusWithProblem", "{status}. {problem}"};

// ---- The report of a run-time error -------------------------------------
// Placeholders: {window} the window's caption; {phase} the phase whose box
// it is; {text} the box's text, quoted; {longest} the longest duration;
// {rounded}, {period} whole numbers; {character} a refused character as
// CharacterVisible and the others below give it; {position} where it
// stands, counting from 1; {before} the text before it, quoted.

//: The title of the report of a refused duration; {window}: the window's title.
inline constexpr Text ReportTitleBadDuration{"ReportTitleBadDuration", "{window}: bad duration"};
//: The title of the report of a control that failed; {window}: the window's title.
inline constexpr Text ReportTitleError{"ReportTitleError", "{window}: error"};

// The report: what went wrong, then what became of the signal.
//: The report's text: {problem} what went wrong, a blank line, {outcome} what became of the
//: signal. Keep the blank line.
inline constexpr Text ReportBody{"ReportBody", "{problem}\n\n{outcome}"};
// The button that closes the report, where the toolkit gives it no text.
//: The button that closes the report, where the system gives it no text of its own.
inline constexpr Text ReportClose{"ReportClose", "OK"};

// What went wrong in a duration box.
//: In the report, which wraps (any length): {phase} the phase whose box it is; {longest}
//: 2147483647.
inline constexpr Text BoxEmpty{
    "BoxEmpty",
    "The {phase} duration box is empty; it needs a number of milliseconds from 0 to {longest}."};
//: In the report: {phase} the phase; {longest} 2147483647.
inline constexpr Text BoxBlank{
    "BoxBlank",
    "The {phase} duration box holds only blanks; it needs a number of milliseconds from 0 to "
    "{longest}."};
//: In the report: {phase} the phase; {text} the box's text, quoted. The digits 0 to 9 are the
//: only ones accepted in every language.
inline constexpr Text BoxNoDigits{
    "BoxNoDigits",
    "The {phase} duration box holds {text}, which is not a number of milliseconds: it has no "
    "digits 0\u00A0to\u00A09."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {character} the refused
//: character ("“,” (U+002C)").
inline constexpr Text BoxFirstNotDigit{
    "BoxFirstNotDigit",
    "The {phase} duration box holds {text}, which is not a number of milliseconds: its first "
    "character, {character}, is not a digit 0\u00A0to\u00A09."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {before} the text before the
//: refused character, quoted; {character} the refused character.
inline constexpr Text BoxNotDigitAfter{
    "BoxNotDigitAfter",
    "The {phase} duration box holds {text}, which is not a number of milliseconds: after "
    "{before} comes {character}, which is not a digit 0\u00A0to\u00A09."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {position} where the refused
//: character stands, counting from 1; {character} the refused character.
inline constexpr Text BoxNotDigitAt{
    "BoxNotDigitAt",
    "The {phase} duration box holds {text}, which is not a number of milliseconds: character "
    "{position}, {character}, is not a digit 0\u00A0to\u00A09."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {longest} 2147483647.
inline constexpr Text BoxTooLarge{
    "BoxTooLarge",
    "The {phase} duration box holds {text}, which is too large: a duration can be at most "
    "{longest} ms."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {rounded} the whole number it
//: rounds to; {longest} 2147483647.
inline constexpr Text BoxRoundsTooLarge{
    "BoxRoundsTooLarge",
    "The {phase} duration box holds {text}, which rounds to {rounded} and is too large: a "
    "duration can be at most {longest} ms."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {longest} 2147483647.
inline constexpr Text BoxBelowZero{
    "BoxBelowZero",
    "The {phase} duration box holds {text}, which is out of range below zero: a duration can be "
    "from 0 to {longest} ms."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {rounded} the whole number it
//: rounds to; {longest} 2147483647.
inline constexpr Text BoxRoundsBelowZero{
    "BoxRoundsBelowZero",
    "The {phase} duration box holds {text}, which rounds to {rounded} and is out of range below "
    "zero: a duration can be from 0 to {longest} ms."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {longest} 2147483647.
inline constexpr Text BoxNegative{
    "BoxNegative",
    "The {phase} duration box holds {text}, which is below zero; it needs a number of "
    "milliseconds from 0 to {longest}."};
//: In the report: {phase} the phase; {text} the box's text, quoted; {period} the negative number
//: it gives; {longest} 2147483647.
inline constexpr Text BoxGivesNegative{
    "BoxGivesNegative",
    "The {phase} duration box holds {text}, which gives {period} ms, below zero; it needs a "
    "number of milliseconds from 0 to {longest}."};
// The same in brief, for the status area.
//: The report in brief, in the status area after the state (the status area's room); {phase} the
//: phase.
inline constexpr Text BriefEmpty{"BriefEmpty", "The {phase} duration box is empty."};
//: The report in brief, in the status area; {phase} the phase.
inline constexpr Text BriefBlank{"BriefBlank", "The {phase} duration box holds only blanks."};
//: The report in brief, in the status area; {phase} the phase.
inline constexpr Text BriefNotANumber{"BriefNotANumber", "The {phase} duration is not a number."};
//: The report in brief, in the status area; {phase} the phase.
inline constexpr Text BriefTooLarge{"BriefTooLarge", "The {phase} duration is too large."};
//: The report in brief, in the status area; {phase} the phase.
inline constexpr Text BriefBelowZero{"BriefBelowZero", "The {phase} duration is below zero."};
//: The report of a failed control in brief, in the status area.
inline constexpr Text BriefControlFailed{"BriefControlFailed", "A control did not respond."};
// {error} is the error's own description (RuntimeError::what()).
//: In the report: {error} the error's description ("Overflow (Timer1.Interval)").
inline constexpr Text ControlFailed{"ControlFailed", "A control did not respond: {error}."};

// What became of the signal; {start} is the start caption, quoted.
//: The report's last paragraph, after a failed start.
inline constexpr Text OutcomeNotStarted{"OutcomeNotStarted", "The signal has not started."};
//: The report's last paragraph, after an error stopped the signal.
inline constexpr Text OutcomeStopped{"OutcomeStopped", "The signal has been stopped."};
//: The report's last paragraph: {phase} the phase whose box to correct; {start} the button's
//: caption, quoted.
inline constexpr Text OutcomeNotStartedCorrect{
    "OutcomeNotStartedCorrect",
    "The signal has not started. Correct the {phase} duration and press {start} again."};
//: The report's last paragraph: {phase} the phase whose box to correct; {start} the button's
//: caption, quoted.
inline constexpr Text OutcomeStoppedCorrect{
    "OutcomeStoppedCorrect",
    "The signal has been stopped. Correct the {phase} duration and press {start} to go on."};

// A text as the report quotes it, and the beginning of a text too long to
// quote whole.
//: A text quoted in the report; {text} the text. Use the language's own quotation marks.
inline constexpr Text Quoted{"Quoted", "\u201C{text}\u201D"};
//: The beginning of a text too long to quote whole; {text} its first 40 bytes.
inline constexpr Text Beginning{"Beginning", "{text}\u2026"};
// A refused character: a visible one of ASCII quoted alone; another that
// draws as something, by itself and its code point; a blank by its code
// point and name; any other by its code point; a byte that begins no
// character by its value. {hex} is hexadecimal.
//: A character's code point; {hex} four or more hexadecimal digits. Usually kept as it is.
inline constexpr Text CodePoint{"CodePoint", "U+{hex}"};
//: A refused character that can be shown: {text} the character, {code} its code point ("U+002C").
//: Keep the no-break space.
inline constexpr Text CharacterVisible{"CharacterVisible", "\u201C{text}\u201D\u00A0({code})"};
//: A refused blank or invisible character: {code} its code point, {name} its name below.
inline constexpr Text CharacterNamed{"CharacterNamed", "{code} ({name})"};
//: A byte that begins no character; {hex} two hexadecimal digits.
inline constexpr Text CharacterByte{"CharacterByte", "the byte 0x{hex}"};
//: A blank's name, in {name} above.
inline constexpr Text TabName{"TabName", "a tab"};
//: A blank's name, in {name} above.
inline constexpr Text LineBreakName{"LineBreakName", "a line break"};
//: A blank's name, in {name} above.
inline constexpr Text SpaceName{"SpaceName", "a space"};
//: A blank's name, in {name} above.
inline constexpr Text NoBreakSpaceName{"NoBreakSpaceName", "a no-break space"};
//: A blank's name, in {name} above.
inline constexpr Text FigureSpaceName{"FigureSpaceName", "a figure space"};
//: An invisible character's name, in {name} above.
inline constexpr Text ZeroWidthSpaceName{"ZeroWidthSpaceName", "a zero-width space"};
//: A blank's name, in {name} above.
inline constexpr Text NarrowNoBreakSpaceName{"NarrowNoBreakSpaceName", "a narrow no-break space"};
//: An invisible character's name, in {name} above.
inline constexpr Text ZeroWidthNoBreakSpaceName{"ZeroWidthNoBreakSpaceName",
                                                "a zero-width no-break space"};

// A run-time error's own description: its kind, and the control and member
// that failed ("Control operation failed (Timer1.Enabled=true)").
//: A run-time error's kind, in {kind} below.
inline constexpr Text ErrorOverflow{"ErrorOverflow", "Overflow"};
//: A run-time error's kind, in {kind} below.
inline constexpr Text ErrorTypeMismatch{"ErrorTypeMismatch", "Type mismatch"};
//: A run-time error's kind, in {kind} below.
inline constexpr Text ErrorInvalidPropertyValue{"ErrorInvalidPropertyValue",
                                                "Invalid property value"};
//: A run-time error's kind, in {kind} below.
inline constexpr Text ErrorControlFailed{"ErrorControlFailed", "Control operation failed"};
//: A run-time error's kind, in {kind} below.
inline constexpr Text ErrorUnknown{"ErrorUnknown", "Unknown error"};
//: A run-time error's description: {kind} its kind, {control} and {member} the control's and
//: member's names ("Timer1", "Interval"), which stay in English.
inline constexpr Text ErrorAtMember{"ErrorAtMember", "{kind} ({control}.{member})"};
//: A run-time error's description: {kind} its kind, {control} the control's name, which stays in
//: English.
inline constexpr Text ErrorAtControl{"ErrorAtControl", "{kind} ({control})"};

// ---- On the console -----------------------------------------------------
// What a handler let through, for a developer, in English in every language:
// {error} its description.

inline constexpr std::string_view UnhandledError = "ostavrin: unhandled run-time error: {error}\n";
inline constexpr std::string_view ErrorWhileReporting =
    "ostavrin: error while reporting an error: {error}\n";
inline constexpr std::string_view UnknownErrorWhileReporting =
    "ostavrin: unknown error while reporting an error\n";
inline constexpr std::string_view UnexpectedError =
    "ostavrin: unexpected error in an event handler: {error}\n";
inline constexpr std::string_view UnknownError = "ostavrin: unknown error in an event handler\n";

// ---- The command line ---------------------------------------------------
// Placeholders: {program} the name it was started by; {argument} the
// argument refused.

//: The answer to --help, on the console. {program} the program's name; {window} the window's
//: title. Keep the options and the layout of the option lines.
inline constexpr Text Usage{
    "Usage", "Usage: {program} [--help] [--version]\n"
             "Opens {window}, a traffic-signal simulator.\n"
             "\n"
             "  -h, --help  show this help and exit\n"
             "  --version   show the version and exit\n"
             "\n"
             "Qt's own options, such as -platform wayland or -platform xcb, are accepted too.\n"};
//: The answer to --version: {application} the program's name, {version} its version. Usually kept
//: as it is.
inline constexpr Text VersionLine{"VersionLine", "{application} {version}\n"};
//: On the console: {program} the program's name; {argument} the option refused.
inline constexpr Text UnknownOption{
    "UnknownOption",
    "{program}: unknown option '{argument}'\nTry '{program} --help' for more information.\n"};
//: On the console: {program} the program's name; {argument} the argument refused.
inline constexpr Text UnexpectedArgument{"UnexpectedArgument",
                                         "{program}: unexpected argument '{argument}'\nTry "
                                         "'{program} --help' for more information.\n"};
// {reason}: why the answer to --help or --version could not be written.
//: On the console: {program} the program's name; {reason} the system's reason.
inline constexpr Text CannotWriteOutput{"CannotWriteOutput",
                                        "{program}: cannot write to standard output: {reason}\n"};
//: On the console: {program} the program's name; {argument} the option.
inline constexpr Text OptionNeedsValue{"OptionNeedsValue",
                                       "{program}: option '{argument}' needs a value\nTry "
                                       "'{program} --help' for more information.\n"};

// ---- The Qt program's start --------------------------------------------
// Why no platform of the toolkit's could start. Placeholders: {plugin} a
// platform plugin's name; {package} the Debian package that brings it;
// {installed} the plugins installed; {display} an X display's name;
// {folder} XDG_RUNTIME_DIR; {socket} a Wayland display's socket; {why} what
// the plugin itself said; {causes} and {cause} the reasons, as these give
// them, for each platform tried.

//: Why the Linux program cannot start, after "{program}: " on the console: {plugin} a Qt platform
//: plugin ("xcb"); {package} a Debian package's name.
inline constexpr Text PluginNotInstalled{
    "PluginNotInstalled",
    "the Qt platform plugin '{plugin}' is not installed; install the Debian package {package}"};
//: Why the Linux program cannot start: {plugin} the plugin asked for; {installed} the plugins
//: installed, by name.
inline constexpr Text PluginUnknown{
    "PluginUnknown", "there is no Qt platform plugin '{plugin}' (installed: {installed})"};
//: Why the Linux program cannot start: {plugin} the plugin asked for.
inline constexpr Text PluginUnknownNoneInstalled{
    "PluginUnknownNoneInstalled", "there is no Qt platform plugin '{plugin}' (none is installed)"};
//: Why the Linux program cannot start: {display} an X display's name (":0"). Keep -display as it
//: is.
inline constexpr Text XDisplayOptionUnreachable{
    "XDisplayOptionUnreachable", "cannot open the X display '{display}' given by -display"};
//: Why the Linux program cannot start. Keep DISPLAY as it is.
inline constexpr Text XDisplayUnset{"XDisplayUnset",
                                    "cannot open an X display: DISPLAY is not set"};
//: Why the Linux program cannot start. Keep DISPLAY as it is.
inline constexpr Text XDisplayEmpty{"XDisplayEmpty", "cannot open an X display: DISPLAY is empty"};
//: Why the Linux program cannot start: {display} an X display's name. Keep DISPLAY as it is.
inline constexpr Text XDisplayUnreachable{"XDisplayUnreachable",
                                          "cannot open the X display '{display}' named by DISPLAY"};
//: Why the Linux program cannot start. Keep XDG_RUNTIME_DIR as it is.
inline constexpr Text WaylandRuntimeUnset{
    "WaylandRuntimeUnset", "cannot reach a Wayland display: XDG_RUNTIME_DIR is not set"};
//: Why the Linux program cannot start: {folder} the value of XDG_RUNTIME_DIR.
inline constexpr Text WaylandRuntimeRelative{
    "WaylandRuntimeRelative",
    "cannot reach a Wayland display: XDG_RUNTIME_DIR is '{folder}', not an absolute path"};
//: Why the Linux program cannot start: {socket} a Wayland display's socket ("wayland-0").
inline constexpr Text WaylandUnreachable{
    "WaylandUnreachable", "cannot reach the Wayland display '{socket}' named by WAYLAND_DISPLAY"};
//: Why the Linux program cannot start: {socket} a Wayland display's socket.
inline constexpr Text WaylandDefaultUnreachable{
    "WaylandDefaultUnreachable",
    "cannot reach the Wayland display '{socket}' (WAYLAND_DISPLAY is not set)"};
//: Why the Linux program cannot start: {plugin} the plugin; {library} the Debian package of a
//: library it needs (libxcb-cursor0). Keep the package's name as it is.
inline constexpr Text PluginNeedsLibrary{
    "PluginNeedsLibrary", "the Qt platform plugin '{plugin}' needs {library}, which is not "
                          "installed; install the Debian package {library}"};
//: Why the Linux program cannot start: {plugin} the plugin.
inline constexpr Text PluginFailed{"PluginFailed",
                                   "the Qt platform plugin '{plugin}' could not start"};
//: Why the Linux program cannot start: {plugin} the plugin; {why} what the plugin said, in
//: English.
inline constexpr Text PluginFailedBecause{
    "PluginFailedBecause", "the Qt platform plugin '{plugin}' could not start: {why}"};
//: Why the Linux program cannot start.
inline constexpr Text NoPluginStarted{"NoPluginStarted", "no Qt platform plugin could start"};
//: Two reasons the Linux program cannot start, joined: {causes} the first ones, {cause} the next.
inline constexpr Text CausesJoined{"CausesJoined", "{causes}; {cause}"};
//: The reasons the Linux program cannot start, {causes}, with advice.
inline constexpr Text StartFromDesktop{"StartFromDesktop",
                                       "{causes}; start it from a desktop session"};
// On standard error: {program} the program's name, {reason} why it stops.
//: On the console: {program} the program's name; {reason} why it stops, one of the texts above.
inline constexpr Text StartupFailed{"StartupFailed", "{program}: {reason}\n"};

// ---- Ostavrin.exe's start ----------------------------------------------
// When its window cannot be made: {reason} is why, as the system says it,
// {step} what the program was doing.

//: A message box when Ostavrin.exe cannot start: {reason} why, as the system says it.
inline constexpr Text CannotStart{"CannotStart", "Ostavrin cannot start: {reason}"};
//: A message box when Ostavrin.exe cannot start: {step} what it was doing, in English; {reason}
//: why, as the system says it.
inline constexpr Text CannotStartStep{"CannotStartStep", "Ostavrin cannot start: {step}: {reason}"};
// A system error the system has no words for: {code} is its number.
//: A system error the system has no words for: {code} its number.
inline constexpr Text SystemErrorNumber{"SystemErrorNumber", "error {code}"};
inline constexpr const char* WindowClassFailed = "cannot register the window class";
inline constexpr const char* WindowNotMade = "cannot create the window";
inline constexpr const char* ControlNotMade = "cannot create a control";
inline constexpr const char* PhaseTimerFailed = "cannot create the phase timer";
inline constexpr const char* TextTooLong = "text too long to convert";

} // namespace ostavrin::texts
