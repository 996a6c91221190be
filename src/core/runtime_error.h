// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostavrin::runtime {

// What went wrong in a control operation or a conversion.
enum class ErrorKind {
    Overflow,             // a number outside the signed 32-bit range
    TypeMismatch,         // a text that is not a number
    InvalidPropertyValue, // a value the control refuses (a negative period)
    ControlFailed,        // the control did not carry out the operation
};

std::string_view errorKindText(ErrorKind kind);

// Raised by a control operation or a conversion that fails; it ends the
// event handler that is running and is caught where the event was delivered.
class RuntimeError : public std::runtime_error {
  public:
    // `control` and `member` name what failed ("Timer1", "Interval");
    // `value` is the text or number that was refused, as text.
    RuntimeError(ErrorKind kind, std::string control, std::string member, std::string value);

    ErrorKind kind() const noexcept { return kind_; }
    const std::string& control() const noexcept { return control_; }
    const std::string& member() const noexcept { return member_; }
    const std::string& value() const noexcept { return value_; }

    // For a text that is not a number: the byte offset in value() of the
    // first character the conversion could not take; nothing when the text
    // stops short instead ("", "+", ".").
    std::optional<std::size_t> refusedAt() const noexcept { return refusedAt_; }
    void setRefusedAt(std::size_t offset) noexcept { refusedAt_ = offset; }

  private:
    ErrorKind kind_;
    std::string control_;
    std::string member_;
    std::string value_;
    std::optional<std::size_t> refusedAt_;
};

} // namespace ostavrin::runtime
