// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"
#include "win32_api.h"

#include <optional>
#include <string>

namespace ostavrin::runtime {

// The control operations on Win32 windows. The windows belong to the main
// window; an operation on a window that is gone fails with a run-time error
// naming the control.

class Win32PictureBox final : public PictureBox {
  public:
    Win32PictureBox(HWND lamp, std::string name);
    void setBackColor(Colour colour) override;
    void setEnabled(bool enabled) override;
    // A disabled lamp does not take the focus, as a click on it would not.
    void setFocus() override;

  private:
    HWND window(const char* member) const;
    HWND lamp_;
    std::string name_;
};

class Win32TextBox final : public TextBox {
  public:
    // Also centres the edit's text vertically.
    Win32TextBox(HWND edit, std::string name);
    // The whole contents, UTF-16 read back as UTF-8: read when the box is
    // made and again at each change of the edit's text (EN_CHANGE), so that
    // a phase's start, which reads its box, asks nothing of the edit (under
    // Wine each message to it is several requests to the Wine server).
    std::string text() const override;
    void setEnabled(bool enabled) override;
    // The edit told its parent its text changed.
    void textChanged() noexcept;

  private:
    HWND window(const char* member) const;
    std::string readBack(HWND edit) const;
    HWND edit_;
    std::string name_;
    mutable std::optional<std::string> read_;
};

class Win32CommandButton final : public CommandButton {
  public:
    // Also keeps the button from waking the program while the pointer rests
    // on it: its hot look is tracked at the system's hover time, and not at
    // all once the pointer has rested on it for half a second.
    Win32CommandButton(HWND button, std::string name);
    void setCaption(std::string_view caption) override;

  private:
    HWND window(const char* member) const;
    HWND button_;
    std::string name_;
};

} // namespace ostavrin::runtime
