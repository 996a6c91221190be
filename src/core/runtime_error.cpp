// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "runtime_error.h"

#include "texts.h"

namespace ostavrin::runtime {

// Gives each error kind its wording and builds the message that what() returns: the kind alone
// when no control is named, otherwise the kind with the control and, if given, its member.
std::string_view errorKindText(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Overflow:
        return texts::ErrorOverflow;
    case ErrorKind::TypeMismatch:
        return texts::ErrorTypeMismatch;
    case ErrorKind::InvalidPropertyValue:
        return texts::ErrorInvalidPropertyValue;
    case ErrorKind::ControlFailed:
        return texts::ErrorControlFailed;
    }
    return texts::ErrorUnknown;
}

namespace {
std::string describe(ErrorKind kind, const std::string& control, const std::string& member) {
    const std::string_view kindText = errorKindText(kind);
    if (control.empty())
        return std::string(kindText);
    return texts::fill(member.empty() ? texts::ErrorAtControl : texts::ErrorAtMember,
                       {{"kind", kindText}, {"control", control}, {"member", member}});
}
} // namespace

// The base class is initialised before the members, so describe() reads control and member while
// they are still intact; only afterwards are they moved into the fields.
RuntimeError::RuntimeError(ErrorKind kind, std::string control, std::string member,
                           std::string value)
    : std::runtime_error(describe(kind, control, member)), kind_(kind),
      control_(std::move(control)), member_(std::move(member)), value_(std::move(value)) {}

} // namespace ostavrin::runtime
