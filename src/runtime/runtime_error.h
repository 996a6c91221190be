#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostavrin::runtime {

// The run-time errors the program can meet. The numbers are the classic
// error numbers users of forms programs know from their error reports.
enum class ErrorCode : std::int16_t {
    Overflow = 6,
    TypeMismatch = 13,
    InvalidPropertyValue = 380,
    ControlFailed = 440,
};

std::string_view errorCodeText(ErrorCode code);

// Raised by a control operation or a conversion that fails; it ends the
// event handler that is running and is caught where the event was delivered.
class RuntimeError : public std::runtime_error {
  public:
    // `control` and `member` name what failed ("Timer1", "Interval");
    // `value` is the text or number that was refused, as text.
    RuntimeError(ErrorCode code, std::string control, std::string member, std::string value);

    ErrorCode code() const noexcept { return code_; }
    const std::string& control() const noexcept { return control_; }
    const std::string& member() const noexcept { return member_; }
    const std::string& value() const noexcept { return value_; }

    // The duration box whose text the failing step was working from, if any.
    const std::string& sourceBox() const noexcept { return sourceBox_; }
    void setSourceBox(std::string box) { sourceBox_ = std::move(box); }

  private:
    ErrorCode code_;
    std::string control_;
    std::string member_;
    std::string value_;
    std::string sourceBox_;
};

} // namespace ostavrin::runtime
