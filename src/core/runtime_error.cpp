// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "runtime_error.h"

namespace ostavrin::runtime {

std::string_view errorKindText(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Overflow:
        return "Overflow";
    case ErrorKind::TypeMismatch:
        return "Type mismatch";
    case ErrorKind::InvalidPropertyValue:
        return "Invalid property value";
    case ErrorKind::ControlFailed:
        return "Control operation failed";
    }
    return "Unknown error";
}

namespace {
std::string describe(ErrorKind kind, const std::string& control, const std::string& member) {
    std::string text(errorKindText(kind));
    if (!control.empty()) {
        text += " (" + control;
        if (!member.empty())
            text += "." + member;
        text += ")";
    }
    return text;
}
} // namespace

RuntimeError::RuntimeError(ErrorKind kind, std::string control, std::string member,
                           std::string value)
    : std::runtime_error(describe(kind, control, member)), kind_(kind),
      control_(std::move(control)), member_(std::move(member)), value_(std::move(value)) {}

} // namespace ostavrin::runtime
