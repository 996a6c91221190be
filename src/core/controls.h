// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostavrin::runtime {

// 0x00BBGGRR: red in the low byte.
using Colour = std::uint32_t;

// The operations the signal logic performs on the window's controls. Each
// one either completes or throws RuntimeError; there is no status to check.

class PictureBox {
  public:
    virtual ~PictureBox() = default;
    virtual void setBackColor(Colour colour) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Moves the input focus here; the box's GotFocus event follows.
    virtual void setFocus() = 0;
};

class TextBox {
  public:
    virtual ~TextBox() = default;
    virtual std::string text() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // A count that moves on with every change of the text, so that a value
    // read from an unchanged text can be used again without reading it;
    // nothing where the box cannot tell.
    virtual std::optional<std::uint64_t> revision() const { return std::nullopt; }
};

class CommandButton {
  public:
    virtual ~CommandButton() = default;
    virtual void setCaption(std::string_view caption) = 0;
};

class Timer {
  public:
    virtual ~Timer() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Sets the period in milliseconds; the count restarts from this write.
    // A negative period is refused with InvalidPropertyValue.
    virtual void setInterval(std::int32_t milliseconds) = 0;
};

} // namespace ostavrin::runtime
