/*
 * Builds the text a RuntimeError carries as what(): the wording for its code, then the control and
 * member if given. The refused value stays out of that text and is reached through value().
 */
#include "runtime_error.h"

namespace ostavrin::runtime {

std::string_view errorCodeText(ErrorCode code) {
    switch (code) {
    case ErrorCode::Overflow:
        return "Overflow";
    case ErrorCode::TypeMismatch:
        return "Type mismatch";
    case ErrorCode::InvalidPropertyValue:
        return "Invalid property value";
    case ErrorCode::ControlFailed:
        return "Control operation failed";
    }
    return "Unknown error";
}

namespace {
// Overflow with "Timer1" and "Interval" gives "Overflow (Timer1.Interval)"; a member without a
// control is dropped.
std::string describe(ErrorCode code, const std::string& control, const std::string& member) {
    std::string text(errorCodeText(code));
    if (!control.empty()) {
        text += " (" + control;
        if (!member.empty())
            text += "." + member;
        text += ")";
    }
    return text;
}
} // namespace

// The base class is initialised before the members, so describe reads both names before they are
// moved from.
RuntimeError::RuntimeError(ErrorCode code, std::string control, std::string member,
                           std::string value)
    : std::runtime_error(describe(code, control, member)), code_(code),
      control_(std::move(control)), member_(std::move(member)), value_(std::move(value)) {}

} // namespace ostavrin::runtime
