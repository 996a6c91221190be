// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"
#include "win32_api.h"

#include <functional>
#include <string>

namespace ostavrin::runtime {

// The control operations on Win32 windows. The windows belong to the main
// window; an operation on a window that is gone fails with a run-time error
// naming the control.

class Win32PictureBox final : public PictureBox {
  public:
    // `colourShown` is told every colour the lamp shows, after it shows it.
    Win32PictureBox(HWND lamp, std::string name, std::function<void(Colour)> colourShown = {});
    void setBackColor(Colour colour) override;
    void setEnabled(bool enabled) override;
    // A disabled lamp does not take the focus, as a click on it would not.
    void setFocus() override;

  private:
    HWND window(const char* member) const;
    HWND lamp_;
    std::string name_;
    std::function<void(Colour)> colourShown_;
};

// Shows a single-line edit's text centred vertically in the box, whatever
// its font, as it would be on other platforms.
void centreTextVertically(HWND edit) noexcept;
// The height inside the edit's border, in which its line is centred: its
// client area is only the line's height.
int textBoxHeight(HWND edit) noexcept;

class Win32TextBox final : public TextBox {
  public:
    // Also centres the edit's text vertically.
    Win32TextBox(HWND edit, std::string name);
    // The whole contents, UTF-16 read back as UTF-8.
    std::string text() const override;
    void setEnabled(bool enabled) override;

  private:
    HWND window(const char* member) const;
    HWND edit_;
    std::string name_;
};

// Follows each mouse message the thread takes from its queue, before it is
// dispatched: a button that is hot with the pointer resting on it (see
// Win32CommandButton) leaves its hot look when the pointer moves on another
// window, and the mouse messages of `window` and its controls go to its
// tooltip `tips` (if any), which shows a tool's tip, and hides it when the
// pointer leaves the tool, from them.
void followPointer(HWND window, HWND tips, const MSG& message) noexcept;
// Once a tip of `tips` has gone, the tooltip no longer looks for the pointer
// while it rests: its tools take their mouse messages from followPointer.
void quietenToolTip(HWND tips) noexcept;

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
